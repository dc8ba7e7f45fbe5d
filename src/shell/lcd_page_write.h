#pragma once
// "Zapis" of the ZP10 editor's LCD tab: what writing a keypad page changes,
// shown before anything is sent. The keypad's page is read first (into the
// held page only) and the write compared with it; a refused preview sends
// nothing; a confirmed one keeps a snapshot of the held page, then writes.

#include <QByteArray>
#include <QObject>

#include <functional>
#include <vector>

#include "base/write_changes.h"

namespace varnika {

class LcdTransfer;
class PanelDataSet;

class LcdPageWrite : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // The preview; true: write.
        std::function<bool(const std::vector<preview::Change>&)> confirm;
        // Keeps the snapshot of what keypad n held; false: do not write.
        std::function<bool(int keypad, const QByteArray& held)> keepSnapshot;
    };
    LcdPageWrite(LcdTransfer& lcd, PanelDataSet& data, Hooks hooks, QObject* parent = nullptr);

    // Starts the write of keypad n's page (1..4): the check read, then the
    // preview and the write. False: nothing started
    // (link busy, bad keypad, the preview refused or the snapshot failed).
    bool start(int keypad);

    // What writing keypad n's page of `data` changes in a keypad holding `held`.
    static std::vector<preview::Change> changes(PanelDataSet& data, int keypad, const QByteArray& held);
    // The Data record of a snapshot: the panel's contents with keypad n's page as held.
    static QByteArray snapshotRecord(const PanelDataSet& data, int keypad, const QByteArray& held);

signals:
    // The write began (the front end refreshes its commands).
    void writeStarted();

private:
    bool previewAndWrite(int keypad);

    LcdTransfer& lcd_;
    PanelDataSet& data_;
    Hooks hooks_;
    int checking_ = 0;  // the keypad whose check read runs
};

}  // namespace varnika
