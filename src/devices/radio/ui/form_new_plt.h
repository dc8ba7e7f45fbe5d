#pragma once
// "Nowy pilot": learning new keyfobs. The learning itself is the transfer's
// KeyfobLearning; the dialog shows its messages and takes the name and the
// channel option of each learned keyfob.

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace varnika {
class RadioTransfer;
}

namespace varnika::ui {

class TFormNewPlt : public QDialog {
    Q_OBJECT
public:
    explicit TFormNewPlt(RadioTransfer& transfer, QWidget* parent = nullptr);
    ~TFormNewPlt() override;

    // The selected item of "Kanały sterownika".
    int channelOption() const;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    void rebuildChannels();
    void next();
    void end();

    RadioTransfer& transfer_;
    QListWidget* messages_;
    QLineEdit* name_;
    QGroupBox* channels_;
    QVBoxLayout* channelsLayout_;
    QButtonGroup* channelButtons_;
    QPushButton* next_;
    QPushButton* end_;
    int shownChannels_ = 0;
    bool showingName_ = false;
};

}  // namespace varnika::ui
