/*
 * Replaces a panel's monitoring settings with those read from a data file. askMonitoringImport
 * confirms the overwrite and picks the file, then importMonitoringFile reads it, applies it to the
 * tab's panel and reports the outcome. Prompts come from the tab's host; without them both
 * functions go on, asking no question and showing no message.
 */
#include "editors/ui/monitoring_import_dialog.h"

#include <QFileDialog>

#include "base/user_prompts.h"
#include "editors/editor_host.h"
#include "editors/monitoring_import.h"
#include "editors/ui/dn_tab.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

void askMonitoringImport(DnTab* tab, const QString& mask) {
    UserPrompts* prompts = tab->host() ? tab->host()->prompts() : nullptr;
    if (prompts && !prompts->question(QObject::tr("Wczytanie danych z innego systemu alarmowego spowoduje ") +
                                      QLatin1Char('\n') + QObject::tr("skasowanie aktualnych danych monitoringu.") +
                                      QLatin1Char('\n') + QObject::tr("Kontynuować?")))
        return;
    // A mask of "ZP6|*.c6?;*.prd" ends up as "Dane ZP6 (*.c6? *.prd)", the form Qt expects: the
    // bar opens the bracket and semicolons become spaces.
    QString filter = QObject::tr("Dane") + QLatin1Char(' ') + mask;
    filter.replace(QLatin1Char('|'), QStringLiteral(" (")).replace(QLatin1Char(';'), QLatin1Char(' '));
    filter += QLatin1Char(')');
    const QString path = QFileDialog::getOpenFileName(tab, QObject::tr("Wczytaj dane monitorowania z innego systemu:"),
                                                      tab->panel().dataFolder, filter);
    if (!path.isEmpty()) importMonitoringFile(tab, path);
}

bool importMonitoringFile(DnTab* tab, const QString& path) {
    EditorHost* host = tab->host();
    UserPrompts* prompts = host ? host->prompts() : nullptr;
    QByteArray record;
    // A tab without a host reads the file with a default context and that context's initial key.
    DataFileContext fallback;
    const DataFileContext& fileCtx = host ? host->dataFileContext() : fallback;
    const QByteArray key = host ? host->recordKey() : fallback.keys.initial;
    if (!readDataFile(path, record, key, fileCtx, false)) {
        if (prompts) prompts->error(QObject::tr("Nie odczytano danych."));
        return false;
    }
    if (importMonitoringSettings(tab->panel(), record) == MonitoringImport::OtherFamily) {
        if (prompts)
            prompts->error(QObject::tr("Wersja danych różni się od aktualnej wersji centrali.") + QLatin1Char('\n') +
                           QObject::tr("Nie odczytano danych."));
        return false;
    }
    // The page is reloaded before changed is emitted, so listeners find widgets and panel in
    // agreement.
    tab->load();
    emit tab->changed();
    if (prompts) prompts->information(QObject::tr("Wczytano dane monitorowania."));
    return true;
}

}  // namespace varnika::ui
