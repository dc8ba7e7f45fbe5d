/*
 * Shows and stores a data file's notes in one of two forms: fixed line slots when the current file
 * name contains .SAD, otherwise one text of up to 500 characters. load() fills the memo from the
 * record, and storeNotes() writes it back when the memo loses focus and emits changed(). Both ask
 * legacyForm() at each call, so the form follows the current file name.
 */
#include "editors/ui/dn_info_tab.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "paneldata/data_record.h"
#include "paneldata/panel_data_set.h"
#include "base/codepage.h"

namespace varnika::ui {

namespace rec = varnika::record;

namespace {
constexpr int kNotesMax = 500;
}

DnInfoTab::DnInfoTab(DnContext ctx, QWidget* parent) : DnTab(ctx, QStringLiteral("TS_Informacje"), parent) {
    auto* h = new QHBoxLayout(this);
    captions_ = new QPlainTextEdit(this);
    captions_->setObjectName(QStringLiteral("Memo2"));
    captions_->setReadOnly(true);
    captions_->setPlainText(tr("Nazwa:") + QLatin1Char('\n') + tr("Wlasciciel:") + QLatin1Char('\n') + tr("Adres:") +
                            QLatin1Char('\n') + tr("Uwagi:"));
    captions_->setMaximumWidth(110);
    captions_->setFrameShape(QFrame::NoFrame);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->installEventFilter(this);
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        if (legacyForm()) return;
        const QString text = memo_->toPlainText();
        if (text.size() > kNotesMax) {
            // setPlainText() fires textChanged again; the nested run sees exactly 500 characters
            // and stops. A text of 503 characters is thus cut to 500, with the cursor moved to its
            // end.
            QTextCursor c = memo_->textCursor();
            memo_->setPlainText(text.left(kNotesMax));
            c.setPosition(kNotesMax);
            memo_->setTextCursor(c);
        }
    });
    h->addWidget(captions_);
    h->addWidget(memo_);
}

bool DnInfoTab::legacyForm() const { return ctx_.data.currentFileName.toUpper().contains(QLatin1String(".SAD")); }

void DnInfoTab::load() {
    QString text;
    if (legacyForm()) {
        QStringList lines;
        for (int i = 0; i < rec::kLineSlotCount; ++i)
            lines << fromPanelText(rec::pstringAt(data().dataRecord, rec::kNotes + i * rec::kLineSlotSize,
                                                  rec::kLineSlotSize - 1));
        text = lines.join(QLatin1Char('\n'));
    } else {
        text = fromPanelText(data().notes());
    }
    // With the memo's signals blocked the length cap does not run, so loading a longer text does
    // not trim it on screen.
    const QSignalBlocker block(memo_);
    memo_->setPlainText(text);
}

void DnInfoTab::storeNotes() {
    const QString text = memo_->toPlainText();
    if (legacyForm()) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Each slot is written: a missing line stores an empty string, which clears old text, and
        // lines past the last slot are dropped.
        for (int i = 0; i < rec::kLineSlotCount; ++i)
            rec::setPstring(data().dataRecord, rec::kNotes + i * rec::kLineSlotSize, rec::kLineSlotSize - 1,
                            toPanelText(i < lines.size() ? lines[i] : QString()));
    } else {
        data().setNotes(toPanelText(text.left(kNotesMax)));
    }
    emit changed();
}

bool DnInfoTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == memo_ && event->type() == QEvent::FocusOut) storeNotes();
    return DnTab::eventFilter(watched, event);
}

}  // namespace varnika::ui
