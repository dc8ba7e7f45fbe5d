#pragma once
// What the panel editors need from the main window.

#include <QByteArray>

namespace varnika {

class UserPrompts;
struct DataFileContext;

class EditorHost {
public:
    virtual ~EditorHost() = default;
    // The logged-in program user holds the password right (rights bit 1).
    virtual bool passwordRight() const = 0;
    // The Link state (0 = idle).
    virtual int linkState() const = 0;
    // The current Record key, for reading other data files.
    virtual QByteArray recordKey() const = 0;
    // Boxes and questions (the GUI's message boxes with the "Ding" sound).
    virtual UserPrompts* prompts() const = 0;
    // Fallback keys and file access for reading data files.
    virtual const DataFileContext& dataFileContext() const = 0;
};

}  // namespace varnika
