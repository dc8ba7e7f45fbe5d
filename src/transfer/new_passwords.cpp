/*
 * Fills the two password fields for display and writes them back into the panel data on saving.
 * Both directions go through the kind's display order, so the fields must not be handed to the
 * image directly. The length rule, 16 characters for ZP5 kinds and 6 otherwise, stands in both the
 * opening and the saving function and must stay equal there.
 */
#include "transfer/new_passwords.h"

#include "paneldata/panel_data_set.h"
#include "base/panel_kind.h"

namespace varnika {

namespace pw = passwords;

NewPasswordFields newPasswordFields(const PanelDataSet& data, const pw::PasswordContext& ctx,
                                    const ComputerPasswordStore* store, bool readOnly,
                                    std::function<std::uint32_t()> random) {
    const int kind = data.kind();
    NewPasswordFields f;
    f.maxLength = isZp5(kind) ? 16 : 6;
    f.panel = pw::ToDisplayOrder(kind, pw::ProposePassword(f.maxLength, ctx, random));
    const QString imageComputer = pw::ReadPassword(data, data.image, pw::Which::Computer);
    // A null store gives an empty text, which fails the 16-character test and leads on to a fresh
    // proposal.
    const QString did = store ? store->storedComputerPassword() : QString();
    if (readOnly || pw::IsAcceptablePassword(imageComputer, pw::Which::Computer, ctx))
        f.computer = pw::ToDisplayOrder(kind, imageComputer);
    else if (did.size() == 16 && pw::IsAcceptablePassword(did, pw::Which::Computer, ctx))
        f.computer = pw::ToDisplayOrder(kind, did.left(f.maxLength));
    else
        f.computer = pw::ToDisplayOrder(kind, pw::ProposePassword(f.maxLength, ctx, random));
    return f;
}

void computerFieldEdited(ComputerPasswordStore* store, const QString& text) {
    if (store && text.size() == 16) store->setStoredComputerPassword(text);
}

bool saveNewPasswords(PanelDataSet& data, const QString& panelField, const QString& computerField,
                      bool readOnly) {
    const int kind = data.kind();
    const int length = isZp5(kind) ? 16 : 6;
    bool wrote = false;
    auto store = [&](const QString& text, pw::Which which) {
        // A field of another length is skipped silently, so one password can be written while the
        // other stays as it was.
        if (text.size() != length) return;
        pw::WritePassword(data, which, pw::FromDisplayOrder(kind, text));
        wrote = true;
    };
    store(panelField, pw::Which::Panel);
    if (!readOnly) store(computerField, pw::Which::Computer);
    return wrote;
}

}  // namespace varnika
