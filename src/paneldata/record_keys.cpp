/*
 * Overlays the three packing keys from settings on the defaults a new RecordKeys starts with, each
 * key on its own.
 */
#include "paneldata/record_keys.h"

#include <QSettings>

namespace varnika {
namespace {

void loadKey(const QSettings& s, const char* name, QByteArray& key) {
    const QByteArray value = keyBytes(s.value(QLatin1String(name)).toString());
    // Shorter text, including that of a missing setting, leaves the default in place.
    if (value.size() >= 2) key = value;
}

}  // namespace

RecordKeys RecordKeys::load(const QSettings& settings) {
    RecordKeys k;
    loadKey(settings, kInitialSetting, k.initial);
    loadKey(settings, kFallback1Setting, k.fallback1);
    loadKey(settings, kFallback2Setting, k.fallback2);
    return k;
}

RecordKeys RecordKeys::load() {
    QSettings s;
    return load(s);
}

QByteArray keyBytes(const QString& key) { return key.toLatin1(); }

}  // namespace varnika
