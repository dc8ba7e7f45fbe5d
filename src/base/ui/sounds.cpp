/*
 * Finds a sound in the program's resources by name and plays it through a cached effect object.
 * The checks in PlaySound run before an effect is created, and a false result from them makes
 * playSoundOrBeep fall back to the system beep.
 */
#include "base/ui/sounds.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace varnika::ui {

namespace {

const QString kSoundDir = QStringLiteral(":/sounds");

// One effect per sound, kept for the whole run so playing stays asynchronous.
QSoundEffect* effectFor(const QString& path) {
    static QHash<QString, QSoundEffect*> effects;
    // A reference into the hash: a new path inserts a null pointer, which the block below replaces
    // in place.
    QSoundEffect*& effect = effects[path];
    if (!effect) {
        // The application object owns the effect, so PlaySound must first check that one exists.
        effect = new QSoundEffect(QCoreApplication::instance());
        // The path starts with ":/", so the prefix turns it into a "qrc:/" URL, the form QUrl
        // needs for resources.
        effect->setSource(QUrl(QStringLiteral("qrc") + path));
    }
    return effect;
}

}  // namespace

QString soundResourcePath(const QString& name) {
    if (name.isEmpty()) return {};
    const QDir dir(kSoundDir);
    for (const QString& file : dir.entryList(QDir::Files)) {
        if (QFileInfo(file).completeBaseName().compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(file);
    }
    return {};
}

bool PlaySound(const QString& name) {
    const QString path = soundResourcePath(name);
    if (path.isEmpty() || !QCoreApplication::instance()) return false;
    if (QMediaDevices::audioOutputs().isEmpty()) return false;
    QSoundEffect* effect = effectFor(path);
    if (effect->status() == QSoundEffect::Error) return false;
    effect->play();
    return true;
}

void playSoundOrBeep(const QString& name) {
    if (!PlaySound(name)) QApplication::beep();
}

}  // namespace varnika::ui
