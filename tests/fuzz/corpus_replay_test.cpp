// Every fuzz target's body over its stored inputs: the seed corpus and the
// inputs that once broke it. A body traps when it finds a broken rule, so a
// regression ends this test with the target's name.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fuzz_target.h"
#include "support/test_env.h"

namespace {

using varnika::fuzz::Target;

QString fuzzDir() { return varnika::test::sourceDir() + QStringLiteral("/fuzz"); }

// Sorted by name, so the inputs run in the same order each time; a folder that does not exist
// gives an empty list.
QStringList inputsOf(const QString& folder) {
    QStringList out;
    QDir dir(folder);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name)) out << f.filePath();
    return out;
}

class CorpusReplay : public ::testing::TestWithParam<Target> {};

TEST_P(CorpusReplay, EveryStoredInputRunsThrough) {
    const Target target = GetParam();
    const QString name = QString::fromLatin1(target.name);
    const QStringList seeds = inputsOf(fuzzDir() + QStringLiteral("/corpus/") + name);
    // A target without seeds fails, as it could otherwise pass with nothing run; its regressions
    // folder may be empty or absent.
    EXPECT_FALSE(seeds.isEmpty()) << "no seed inputs in fuzz/corpus/" << target.name;
    const QStringList inputs = seeds + inputsOf(fuzzDir() + QStringLiteral("/regressions/") + name);
    for (const QString& path : inputs) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        // The trace adds the path to a failed expectation; a trap ends the process before gtest
        // can print it.
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(target.body(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size())),
                  0);
    }
}

// The target's name becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, ::testing::ValuesIn(varnika::fuzz::targets()),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

// The replay goes from targets to folders, so inputs in a folder whose name matches no target
// would never run; this test goes the other way to catch them.
TEST(CorpusFolders, EachBelongsToATarget) {
    const auto& all = varnika::fuzz::targets();
    for (const QString& kind : {QStringLiteral("corpus"), QStringLiteral("regressions")}) {
        for (const QString& folder : QDir(fuzzDir() + QLatin1Char('/') + kind).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const bool known = std::any_of(all.begin(), all.end(), [&](const Target& t) {
                return folder == QString::fromLatin1(t.name);
            });
            EXPECT_TRUE(known) << "fuzz/" << kind.toStdString() << "/" << folder.toStdString() << " has no target";
        }
    }
}

}  // namespace
