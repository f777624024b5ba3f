/*
 * Keeps sounding channels in one shared list, which holds them until stop() or finish() removes
 * them. The Clock gives the position and a Timer the end, so a channel without a voice runs the
 * same course.
 */
#include "runtime/sound/SoundChannel.h"

#include "runtime/clock/Clock.h"
#include "runtime/device/Host.h"

namespace oru::inline runtime {
namespace {

std::vector<std::shared_ptr<SoundChannel>>& channels()
{
    static auto& sounding = *new std::vector<std::shared_ptr<SoundChannel>>;
    return sounding;
}

}

// Defined here because the header only declares Voice, and unique_ptr needs the full type to
// delete it.
SoundChannel::~SoundChannel() = default;

std::shared_ptr<SoundChannel> SoundChannel::start(const QString& name, const Pcm& pcm, Millis from,
                                                  SoundTransform transform)
{
    from = std::clamp(from, 0ms, pcm.length());
    auto channel = std::make_shared<SoundChannel>();
    channel->_name = name;
    if (!pcm.samples.isEmpty())
        channel->_voice = Host::current().startVoice(name, pcm.excerpt(from, transform));
    // Started 2 s into a 5 s sound, the position begins at 2 s and the timer runs 3 s.
    channel->_zeroTime = Clock::instance().now() - from;
    channel->_finalPosition = pcm.length();
    channel->_end.start(pcm.length() - from, {channel.get(), &SoundChannel::finish});
    channels().push_back(channel);
    return channel;
}

void SoundChannel::stopAll()
{
    // playing() returns a copy, so stop() can erase from the list during the loop.
    for (const auto& channel : playing()) {
        channel->stop();
        channel->dispatchEvent(Event(SOUND_SILENCED));
    }
}

std::vector<std::shared_ptr<SoundChannel>> SoundChannel::playing()
{
    return channels();
}

Millis SoundChannel::position() const
{
    return std::min(Clock::instance().now() - _zeroTime, _finalPosition);
}

void SoundChannel::stop()
{
    // Freezes the position, which would otherwise run on with the clock.
    _finalPosition = position();
    _end.stop();
    if (const auto voice = std::move(_voice))
        voice->stop();
    std::erase(channels(), shared(this));
}

void SoundChannel::finish()
{
    _voice.reset();
    std::erase(channels(), shared(this));
    dispatchEvent(Event(SOUND_COMPLETE));
}

}
