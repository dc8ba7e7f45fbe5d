// Process set-up of every libFuzzer target: a core application (timers, event
// loop, translations) whose settings live in a private folder.

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    static QCoreApplication app(*argc, *argv);
    return 0;
}
