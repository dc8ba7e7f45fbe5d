/*
 * Adapts the session to the interface the editors work with, by forwarding each query to the
 * session at the time of the call.
 */
#pragma once

#include "editors/editor_host.h"
#include "paneldata/data_file.h"
#include "shell/session.h"

namespace varnika::ui {

// The editors' view of the session: rights, Link state, keys and boxes.
class SessionEditorHost : public EditorHost {
public:
    explicit SessionEditorHost(Session& session) : s_(session) {}
    bool passwordRight() const override { return s_.hasRight(RightPasswords); }
    int linkState() const override { return s_.linkState(); }
    QByteArray recordKey() const override { return s_.recordKey(); }
    UserPrompts* prompts() const override { return &s_.prompts(); }
    // The context is returned by reference, so it is kept in ctx_; the next call overwrites what
    // an earlier reference shows.
    const DataFileContext& dataFileContext() const override {
        ctx_ = s_.fileContext();
        return ctx_;
    }

private:
    Session& s_;
    mutable DataFileContext ctx_;
};

}  // namespace varnika::ui
