/*
 * Hands each request over to a Voices object that lives on a separate thread, so the caller never
 * waits for the sound system. Channel numbers are given out on the caller's side, before the sound
 * starts, and a later stop finds its voice by that number. Requests are queued in order, so a stop
 * cannot overtake its play.
 */
#include "platform/QtAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

namespace pof {

/// One QSoundEffect plays one sound at a time, so a sound gets a further voice when it overlaps itself.
class QtAudio::Voices : public QObject {
public:
    void play(const QUrl& source, Channel channel) {
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        Voice& voice = voiceFor(source);
        voice.channel = channel;
        voice.effect->play();
    }

    void stop(Channel channel) {
        for (const Voice& voice : voices_)
            if (voice.channel == channel)
                voice.effect->stop();
    }

private:
    struct Voice {
        // A child of Voices, deleted with it.
        QSoundEffect* effect;
        // The latest play on this voice. Once the voice is reused, stopping an earlier channel no
        // longer touches it.
        Channel channel;
    };

    /// An idle voice of the sound, or a new one, or failing that its oldest.
    Voice& voiceFor(const QUrl& source) {
        constexpr int mostVoices = 4;
        Voice* oldest = nullptr;
        int count = 0;
        for (Voice& voice : voices_) {
            if (voice.effect->source() != source)
                continue;
            if (!voice.effect->isPlaying())
                return voice;
            ++count;
            // Channel numbers grow with each play, so the lowest is the oldest. A fifth
            // overlapping play takes over that voice.
            if (!oldest || voice.channel < oldest->channel)
                oldest = &voice;
        }
        if (count >= mostVoices) {
            oldest->effect->stop();
            return *oldest;
        }
        auto* effect = new QSoundEffect(this);
        effect->setSource(source);
        return voices_.emplace_back(Voice{effect, 0});
    }

    std::vector<Voice> voices_;
};

QtAudio::QtAudio() : voices_(new Voices) {
    // Voices has no parent, as an object with one cannot be moved to another thread.
    voices_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, voices_, &QObject::deleteLater);
    thread_.start();
}

QtAudio::~QtAudio() {
    thread_.quit();
    // The thread must have ended before its QThread member is destroyed.
    thread_.wait();
}

Audio::Channel QtAudio::play(std::string_view name) {
    const QUrl source(QString("qrc:/sounds/%1.wav").arg(QString::fromUtf8(name)));
    const Channel channel = ++lastChannel_;
    QMetaObject::invokeMethod(voices_,
                              [voices = voices_, source, channel] { voices->play(source, channel); });
    return channel;
}

void QtAudio::stop(Channel channel) {
    QMetaObject::invokeMethod(voices_, [voices = voices_, channel] { voices->stop(channel); });
}

} // namespace pof
