#pragma once
// Event list window: the event file of the open data file, newest first.

#include <QPointer>
#include <QSettings>
#include <QWidget>

#include <functional>

#include "events/event_log.h"

class QPushButton;
class QTableView;

namespace varnika {
class UserPrompts;
}

namespace varnika::ui {

class EventListModel;
class TFormEventSort;

class TFormEV : public QWidget {
    Q_OBJECT
public:
    // serviceMode ("/serw") shows the service columns 4..6. prompts shows the
    // filter's date error (a plain message box when null).
    TFormEV(EventLog& log, bool serviceMode, UserPrompts* prompts = nullptr, QWidget* parent = nullptr);
    ~TFormEV() override;

    // Operations used by the readers and the file commands.
    bool saveBatch(const QString& fileName, const EventBatch& batch) { return log_.saveBatch(fileName, batch); }
    void load(const QString& fileName);
    void refresh();
    int newestStoredAddress() const { return log_.newestStoredAddress(); }
    std::uint32_t storedRecord(int index) const { return log_.storedRecord(index); }

    // The event file that follows the open data file; reloads the list when shown.
    void setEventFileName(const QString& fileName);
    const QString& eventFileName() const { return eventFileName_; }

    // What the printout names: the data file without extension and the main window's panel label.
    void setPrintInfo(std::function<QString()> dataName, std::function<QString()> panelLabel);

    EventLog& eventLog() { return log_; }
    QTableView* grid() const { return grid_; }
    EventListModel* model() const { return model_; }
    TFormEventSort* filterDialog();
    UserPrompts* prompts() const { return prompts_; }

    // The settings this window and its filter dialog keep their layouts in
    // (the program's key); without them nothing is remembered. Setting them
    // restores the grid layout, so the window should sit in its MDI area then.
    void setLayoutSettings(QSettings* settings);
    QSettings* layoutSettings() const { return settings_; }
    void saveLayout();

    // "Wybierz" and "Drukuj" (the buttons open their dialogs modally).
    void openFilter();
    void openPrint();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyCaption();

    EventLog& log_;
    UserPrompts* prompts_;
    QString eventFileName_;
    std::function<QString()> dataName_;
    std::function<QString()> panelLabel_;
    EventListModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QPushButton* buttonFilter_ = nullptr;
    QPushButton* buttonPrint_ = nullptr;
    TFormEventSort* filter_ = nullptr;
    QPointer<QSettings> settings_;
};

}  // namespace varnika::ui
