#pragma once

#include <QString>

#include <optional>

namespace varnika {

// Per-user protected storage for secrets (the desktop's secret service).
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual bool available() const = 0;
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual bool write(const QString& key, const QString& value) = 0;
};

// Used where no protected storage exists: keeps nothing, so secrets live only
// for the session and never reach the disk in plain text.
class NoSecretStore : public SecretStore {
public:
    bool available() const override { return false; }
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    bool write(const QString&, const QString&) override { return false; }
};

}  // namespace varnika
