/*
 * Turns a bit pattern into 16-bit samples and plays them on the default audio output. The bytes
 * live in samples_, buffer_ reads them and sink_ pulls from buffer_, so a new sound tears down and
 * rebuilds the three together.
 */
#include "online/ui/beeper.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <cmath>
#include <numbers>

#include "online/led_patterns.h"

namespace varnika::ui {

QByteArray beepSamples(std::uint32_t pattern, int sampleRate) {
    QByteArray out;
    // Whole samples per step, rounded down: 22050 * 64 / 1000 gives 1411.
    const int perStep = sampleRate * beep::kStepMs / 1000;
    // Counts on across runs, silent ones too, so t does not restart within a pattern.
    long long n = 0;
    for (const beep::Step& step : beep::runs(pattern)) {
        const int count = perStep * step.steps;
        for (int i = 0; i < count; ++i, ++n) {
            std::int16_t v = 0;
            if (step.tone) {
                const double t = static_cast<double>(n) / sampleRate;
                v = static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * beep::kToneHz * t));
            }
            out.append(static_cast<char>(v & 0xFF));
            out.append(static_cast<char>((v >> 8) & 0xFF));
        }
    }
    return out;
}

ToneBeeper::ToneBeeper(QObject* parent) : QObject(parent) {}

ToneBeeper::~ToneBeeper() {
    if (sink_) sink_->stop();
}

void ToneBeeper::play(std::uint32_t pattern) {
    if (!pattern) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return;
    // The old sink must go before its buffer, and both before samples_ is replaced, because
    // playback reads from that memory.
    if (sink_) sink_->stop();
    sink_.reset();
    delete buffer_;
    samples_ = beepSamples(pattern, kSampleRate);
    buffer_ = new QBuffer(&samples_, this);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(buffer_);
}

}  // namespace varnika::ui
