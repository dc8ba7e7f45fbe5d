#pragma once

#include "shell/secret_store.h"

namespace varnika::ui {

// The desktop's secret service through QtKeychain. Never falls back to a plain
// file: when no service answers, available() is false and nothing is kept.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service);
    bool available() const override { return available_; }
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;

private:
    QString service_;
    bool available_ = false;
};

}  // namespace varnika::ui
