#pragma once
// The rules of the New passwords window: what its two fields show when it
// opens, what reaches the image on "Zapisz", and the computer password kept
// in the settings (DID).

#include <QString>

#include <cstdint>
#include <functional>

#include "paneldata/passwords.h"

namespace varnika {

class PanelDataSet;

// Where the stored computer password (DID) lives; the main window keeps it protected.
class ComputerPasswordStore {
public:
    virtual ~ComputerPasswordStore() = default;
    virtual QString storedComputerPassword() const = 0;
    virtual void setStoredComputerPassword(const QString& text) = 0;
};

struct NewPasswordFields {
    int maxLength = 6;
    QString panel;     // display order
    QString computer;  // display order
};

// The fields on showing: a fresh panel proposal; the computer password from
// the image (read-only mode, or when acceptable), else from DID when it has
// 16 characters and is acceptable, else a fresh proposal.
NewPasswordFields newPasswordFields(const PanelDataSet& data, const passwords::PasswordContext& ctx,
                                    const ComputerPasswordStore* store, bool readOnly,
                                    std::function<std::uint32_t()> random = {});

// The computer field changed: a text of exactly 16 characters becomes DID.
void computerFieldEdited(ComputerPasswordStore* store, const QString& text);

// "Zapisz": fields of the kind's full length are written into the image (ZP10
// and ZP6 from display order). Returns whether anything was written.
bool saveNewPasswords(PanelDataSet& data, const QString& panelField, const QString& computerField,
                      bool readOnly);

}  // namespace varnika
