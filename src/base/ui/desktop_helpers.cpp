/*
 * Wraps the folder dialog and the application-wide effect switches, and pads text by drawn width
 * instead of character count.
 */
#include "base/ui/desktop_helpers.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>

namespace varnika::ui {

QString BrowseFolder(QWidget* owner, const QString& title) {
    return QFileDialog::getExistingDirectory(owner, title, QDir::homePath(), QFileDialog::ShowDirsOnly);
}

bool GetAnimation() { return QApplication::isEffectEnabled(Qt::UI_General); }

void SetAnimation(bool on) {
    QApplication::setEffectEnabled(Qt::UI_General, on);
    // These flags are set besides the general one, which is the one GetAnimation reads.
    for (Qt::UIEffect e : {Qt::UI_AnimateMenu, Qt::UI_AnimateCombo, Qt::UI_AnimateTooltip, Qt::UI_AnimateToolBox})
        QApplication::setEffectEnabled(e, on);
}

QString PadToWidth(const QFontMetrics& metrics, const QString& text, const QString& sample) {
    const int target = metrics.horizontalAdvance(sample);
    QString s = text;
    // Blanks without width would make the loop below endless. The result may overshoot: with
    // 3-pixel blanks, 42 pixels padded towards 50 end at 51.
    if (metrics.horizontalAdvance(QLatin1Char(' ')) <= 0) return s;
    while (metrics.horizontalAdvance(s) < target) s += QLatin1Char(' ');
    return s;
}

}  // namespace varnika::ui
