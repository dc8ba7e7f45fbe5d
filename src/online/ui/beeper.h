#pragma once
// The ZP5 keypad's beeper: 24-bit patterns played from the top bit down,
// 64 ms a bit, a 1 bit sounding a 2,800 Hz tone. The silent beeper only keeps
// what it was asked to play; the tone beeper plays a generated tone on the
// default audio output (nothing when there is none).

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

class QAudioSink;
class QBuffer;

namespace varnika::ui {

class Beeper {
public:
    virtual ~Beeper() = default;
    // Starts a pattern (a pattern still playing is cut off); 0 does nothing.
    virtual void play(std::uint32_t pattern) = 0;
};

class SilentBeeper : public Beeper {
public:
    void play(std::uint32_t pattern) override {
        if (pattern) played.push_back(pattern);
    }
    std::vector<std::uint32_t> played;
};

// Signed 16-bit mono samples of a pattern at `sampleRate`: the tone for 1 bits,
// silence for 0 bits, trailing silence dropped.
QByteArray beepSamples(std::uint32_t pattern, int sampleRate);

class ToneBeeper : public QObject, public Beeper {
    Q_OBJECT
public:
    static constexpr int kSampleRate = 22050;
    explicit ToneBeeper(QObject* parent = nullptr);
    ~ToneBeeper() override;
    void play(std::uint32_t pattern) override;

private:
    std::unique_ptr<QAudioSink> sink_;
    QBuffer* buffer_ = nullptr;
    QByteArray samples_;
};

}  // namespace varnika::ui
