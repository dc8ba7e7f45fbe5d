#pragma once
// The radio controller window: channel times, the keyfob list, the buttons of
// the read and write runs and the new-keyfob dialog. It owns the RadioTransfer
// (created with the window, so every opening starts with an empty table and a
// freshly loaded Name book) and attaches it to the link while it is shown.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "base/write_changes.h"
#include "devices/radio/keyfob_table.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace varnika {
class DeveloperLog;
class PendingMessages;
class RadioRoute;
class RadioTransfer;
class SerialLink;
class UserPrompts;
}  // namespace varnika

namespace varnika::ui {

class TFormRadio : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        SerialLink& link;
        RadioRoute& route;
        PendingMessages& pending;
        DeveloperLog* log = nullptr;
        UserPrompts* prompts = nullptr;
        QString namesPath;         // "Plt.lst" in the program folder
        QString dataFolder;        // initial folder of the save dialog
        bool serviceMode = false;  // "AUTO", serial numbers editable, 340 rows
        int snapshotCount = 10;    // snapshots kept of a controller's list
    };
    // Dialog seams (tests replace them): a chosen file, "" when cancelled.
    struct Dialogs {
        std::function<QString(const QString& folder)> open;
        std::function<QString(const QString& folder)> save;
        std::function<void(QWidget* dialog)> newKeyfob;  // runs the new-keyfob dialog (modal)
        // "Przywróć poprzednią konfigurację": the chosen snapshot (index into the times), -1 none.
        std::function<int(const QStringList& times)> chooseSnapshot;
    };

    explicit TFormRadio(Parts parts, QWidget* parent = nullptr);
    ~TFormRadio() override;

    RadioTransfer& transfer() { return *transfer_; }
    Dialogs& dialogs() { return dialogs_; }
    radio::SortColumn sortColumn() const { return sort_; }
    // The position shown in keyfob grid row `row` (0-based), -1 none.
    int positionAt(int row) const;

    // The main window's "Otwórz..." and "Zapisz jako..." while this window exists.
    void openFileCommand();
    void saveAsCommand();

    // The data file the controller's snapshots belong to: the file last opened
    // or saved, else "BEZNAZWY" in the data folder (.VT2/.VT4 by the channels).
    QString snapshotFile() const;
    // "Przywróć poprzednią konfigurację": a snapshot's list written back
    // through the write preview (cancelled: the list as it was).
    void restoreSnapshot();

    void refreshList();
    void showTimes();
    void showModes();

signals:
    void closed();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void fillRow(int row);
    void timeEdited(int row);
    void keyfobEdited(int row, int column);
    void deleteSelected();
    void showNewKeyfob();
    void openChannelList(int row);
    void sortBy(int column);
    void setRunButtons(bool enabled);
    // The write preview, then the snapshot of the list as read; false: cancelled.
    bool confirmWrite(const std::vector<preview::Change>& changes);

    Parts parts_;
    Dialogs dialogs_;
    QString file_;  // last opened or saved
    std::unique_ptr<RadioTransfer> transfer_;
    QTableWidget* times_ = nullptr;
    QTableWidget* list_ = nullptr;
    QListWidget* channelList_ = nullptr;
    QLabel* requestLabel_ = nullptr;
    QLabel* rxLabel_ = nullptr;
    QWidget* led_ = nullptr;
    QTimer ledTimer_;
    int ledPhase_ = 0;
    std::vector<int> order_;
    radio::SortColumn sort_ = radio::SortColumn::Number;
    bool filling_ = false;
};

}  // namespace varnika::ui
