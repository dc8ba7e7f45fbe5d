#pragma once
// The local ZP5/ZP6 service connection command ("ZP6 - RS232(TTL)",
// "ZP5 - RS232(TTL)"): opens the RS-232 port, makes sure a data set of the
// family is open, sets 2400 bit/s with even parity, puts the link into Link
// state 15 for the service connection and shows the prompt to start the
// panel's service function. While the prompt shows, the speed hunt of the
// prompt route runs; the prompt closes when the panel's announcement has been
// accepted, or when the connection run ends before (a refusing panel).

#include <QObject>
#include <QString>

#include <functional>

namespace varnika {

class LocalServicePromptRoute;
class PanelDataSet;
class SerialLink;
class ServiceConnection;

class LocalServiceStart : public QObject {
    Q_OBJECT
public:
    enum class Panel { Zp6, Zp5 };
    static constexpr int kZp6NewKind = 100;  // the ZP6+ data set
    static constexpr int kZp5NewKind = 80;

    LocalServiceStart(SerialLink& link, PanelDataSet& data, ServiceConnection& connection,
                      LocalServicePromptRoute& prompt, QObject* parent = nullptr);

    // Creates a new data set of `kind` (the New commands of the main window);
    // none: the kind cannot change and a start with another family stops.
    void setNewDataSet(std::function<void(int kind)> hook) { newDataSet_ = std::move(hook); }

    // Runs the start up to the prompt; false when it stopped (the port did
    // not open, the data set is not of the family, a connection runs).
    bool start(Panel panel);
    // The prompt's Abort: the start is given up, Link state 0.
    void abort();

    bool prompting() const { return prompting_; }
    QString promptText() const { return promptText_; }
    static QString promptTextFor(Panel panel);
    // The menu items are enabled while the modem port is closed.
    static bool enabled(bool modemPortOpen) { return !modemPortOpen; }

signals:
    void promptShown(const QString& text);
    void promptClosed();

private:
    void closePrompt();

    SerialLink& link_;
    PanelDataSet& data_;
    ServiceConnection& connection_;
    LocalServicePromptRoute& prompt_;
    std::function<void(int kind)> newDataSet_;
    bool prompting_ = false;
    QString promptText_;
};

}  // namespace varnika
