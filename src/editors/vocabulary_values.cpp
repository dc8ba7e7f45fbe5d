/*
 * Builds the shared choice lists, each running from 0 to a vocabulary's maximum, which serves both
 * as the typed limit and as the list length; the texts come from lambdas, asked when a value is
 * shown.
 */
#include "editors/vocabulary_values.h"

namespace varnika::codec::lists {

Values inputLineTypes() {
    return {.high = vocab::kInputLineTypeMax,
            .names = [](int v, const Context&) { return vocab::inputLineType(v, true); },
            .list = vocab::kInputLineTypeMax};
}

Values inputReactions() {
    return {.high = vocab::kInputReactionMax,
            .names = [](int v, const Context& ctx) { return vocab::inputReaction(v, ctx.kind, true); },
            .list = vocab::kInputReactionMax};
}

// Typed text is read as one hexadecimal digit, so "B" stands for 11, the highest function.
Values timerFunctions(int timer, vocab::TimerFamily family) {
    return {.high = vocab::kTimerFunctionMax,
            .typed = Values::Typed::HexDigit,
            .names =
                [timer, family](int f, const Context& ctx) {
                    QString text = vocab::timerFunction(f, family, true);
                    if (f == 7 && ctx.element >= 0) text += QLatin1Char(' ') + QChar(u'A' + timer);
                    return text;
                },
            .list = vocab::kTimerFunctionMax};
}

}  // namespace varnika::codec::lists
