#pragma once
// Command-line options of a service-protocol panel, shared by the processes
// that run one (varnika-sim service, and the panel behind varnika-sim modem).

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>

#include "sim/service_panel.h"

namespace varnika::sim {

struct ServicePanelOptions {
    ServiceFamily family = ServiceFamily::Zp6;
    int kind = 0;
    int speed = 2400;
    QByteArray identity;          // empty: the panel's default
    QByteArray computerPassword;  // empty: the panel's default
    int subVersion = 0;
    ServicePanel::Announcement announcement = ServicePanel::Announcement::Normal;
    int interval = 500;
    bool anySpeed = false;
    bool onlineCycle = false;  // the on-line state changes by itself while polled
    QString memory;
    ServiceFaults faults;
};

// `familyOption` names the option that picks zp5, zp6 or zp10 ("family", "panel").
void addServicePanelOptions(QCommandLineParser& parser, const QString& familyOption);
// False with an error text for a missing or bad value.
bool readServicePanelOptions(const QCommandLineParser& parser, const QString& familyOption,
                             ServicePanelOptions& options, QString* error);
// Applies everything but the line speed (a constructor argument); false when the memory file fails.
bool configureServicePanel(ServicePanel& panel, const ServicePanelOptions& options, QString* error);

}  // namespace varnika::sim
