#pragma once
// Keys of data-file packing: the initial Record key (the initial password of
// the main program user) and the two fallback keys readers try when the
// Record key fails. Settings with built-in defaults.

#include <QByteArray>

class QSettings;

namespace varnika {

struct RecordKeys {
    QByteArray initial = "4071";    // Record key until the main user's password is changed
    QByteArray fallback1 = "4071";  // tried for every packed record size
    QByteArray fallback2 = "6925";  // tried for 11,754-byte records only

    // Setting names (string values); a missing or too short value keeps the default.
    static constexpr const char* kInitialSetting = "Keys/InitialPassword";
    static constexpr const char* kFallback1Setting = "Keys/DataFallback1";
    static constexpr const char* kFallback2Setting = "Keys/DataFallback2";

    static RecordKeys load(const QSettings& settings);
    // Loads from the program's default QSettings.
    static RecordKeys load();
};

// Key text to key bytes (Latin-1; a character outside it becomes "?").
QByteArray keyBytes(const QString& key);

}  // namespace varnika
