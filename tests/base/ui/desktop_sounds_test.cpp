/*
 * Checks the lookup and playing of the built-in sounds, and two desktop helpers: the animation
 * switch and padding by pixel width. The sound tests must pass on a machine without an audio
 * output, so they check the resource files and the time taken, not what is heard.
 */
#include <gtest/gtest.h>

#include "base/ui/desktop_helpers.h"
#include "base/ui/sounds.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>

namespace varnika::ui {
namespace {

TEST(Sounds, NamesAreFoundWithoutRegardToCase) {
    for (const char* name : {"Ding", "DING", "ring", "TuDuDu", "tududu", "Wop"}) {
        const QString path = soundResourcePath(name);
        ASSERT_FALSE(path.isEmpty()) << name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        // A WAV file starts with "RIFF", four bytes of size and then "WAVE", so twelve bytes cover
        // both marks.
        const QByteArray head = f.read(12);
        EXPECT_TRUE(head.startsWith("RIFF") && head.endsWith("WAVE")) << name;
        EXPECT_GT(f.size(), 1000);
    }
    for (const char* name : {"TrTr", "", "ding.wav", "../ding"}) EXPECT_TRUE(soundResourcePath(name).isEmpty()) << name;
}

TEST(Sounds, PlayingNeverFailsOrBlocks) {
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(PlaySound("TrTr"));
    PlaySound("Ding");  // false without an audio output; either way it returns at once
    playSoundOrBeep("ring");
    playSoundOrBeep("TrTr");
    QCoreApplication::processEvents();
    EXPECT_LT(t.elapsed(), 5000);
}

TEST(DesktopHelpers, AnimationSettingFollowsTheSwitch) {
    // The value found is put back at the end, so the test leaves the setting as it was.
    const bool before = GetAnimation();
    SetAnimation(false);
    EXPECT_FALSE(GetAnimation());
    SetAnimation(true);
    EXPECT_TRUE(GetAnimation());
    SetAnimation(before);
}

TEST(DesktopHelpers, PadToWidthReachesTheSampleWidth) {
    const QFontMetrics fm(QGuiApplication::font());
    const QString sample = QStringLiteral("WWWWWW");
    const QString padded = PadToWidth(fm, QStringLiteral("i"), sample);
    EXPECT_TRUE(padded.startsWith('i'));
    EXPECT_GE(fm.horizontalAdvance(padded), fm.horizontalAdvance(sample));
    // One character less must fall short of the sample, which shows that no more padding was added
    // than needed.
    EXPECT_LT(fm.horizontalAdvance(padded.chopped(1)), fm.horizontalAdvance(sample));
    EXPECT_EQ(PadToWidth(fm, sample + "x", sample), sample + "x");
}

}  // namespace
}  // namespace varnika::ui
