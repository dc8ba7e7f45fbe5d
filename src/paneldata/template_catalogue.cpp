#include "paneldata/template_catalogue.h"

#include "paneldata/panel_kind.h"

namespace varnika {

QString templateFileForKind(int kind) {
    switch (kind) {
    case 2: return QStringLiteral("zp10v2.wzr");
    case 3: return QStringLiteral("zp10v3.wzr");
    case 4: return QStringLiteral("zp10v4.wzr");
    case 5: return QStringLiteral("zp10v5.wzr");
    case 6: return QStringLiteral("zp10v6.wzr");
    case 80: return QStringLiteral("Zp5v1.wzr");
    case 98: return QStringLiteral("zp6v2_3.wzr");
    case 100:
    case 102: return QStringLiteral("zp6v4.wzr");
    case 244: return QStringLiteral("TLM4.wzr");
    default: return {};
    }
}

QStringList panelTemplateFiles() {
    QStringList files;
    for (int kind : {2, 3, 4, 5, 6, 80, 98, 100}) files << templateFileForKind(kind);
    return files;
}

std::optional<int> kindOfTemplateFile(const QString& fileName) {
    for (int kind : {2, 3, 4, 5, 6, 80, 98, 100}) {
        if (templateFileForKind(kind).compare(fileName, Qt::CaseInsensitive) == 0) return kind;
    }
    return std::nullopt;
}

QString versionMarkerForKind(int kind) {
    if (isZp5(kind)) return QStringLiteral("Zp5v10");
    if (isZp10(kind) || isZp6(kind))
        return QStringLiteral("VER.") + QStringLiteral("%1").arg(kind, 2, 16, QLatin1Char('0')).toUpper();
    return {};
}

std::optional<NewTag> newTag(int tag) {
    if (tag >= 80 && tag <= 95) return NewTag{tag, 80, tag == 80 ? 1 : tag & 0x0F};
    if ((tag >= 2 && tag <= 6) || tag == 98 || tag == 100 || tag == 102) return NewTag{tag, tag, std::nullopt};
    return std::nullopt;
}

}  // namespace varnika
