/*
 * Decodes a whole MP3 from memory into stereo 16-bit samples at the file's own rate, and cuts
 * scaled excerpts from them. Both rely on a frame being FRAME_BYTES long, one left and one right
 * sample.
 */
#include "runtime/sound/Pcm.h"

#include "runtime/base/Error.h"

#include <mpg123.h>

namespace oru::inline runtime {

Pcm Pcm::decode(const QByteArray& mp3)
{
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_handle* decoder = handle.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(decoder);
    // Rate 0 admits every sample rate, while mono input is still delivered as stereo.
    mpg123_format2(decoder, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder);
    mpg123_feed(decoder, reinterpret_cast<const unsigned char*>(mp3.constData()), mp3.size());

    Pcm pcm;
    off_t announcedFrames = 0;
    for (int status = MPG123_OK; status == MPG123_OK || status == MPG123_NEW_FORMAT;) {
        char chunk[16384];
        size_t size = 0;
        status = mpg123_read(decoder, chunk, sizeof chunk, &size);
        pcm.samples.append(chunk, qsizetype(size));
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            mpg123_getformat(decoder, &rate, nullptr, nullptr);
            pcm.sampleRate = int(rate);
            announcedFrames = mpg123_length(decoder);
        }
    }
    if (pcm.samples.isEmpty() || pcm.sampleRate <= 0)
        throw Error("not an MP3 sound");
    // A length that mpg123 cannot tell is negative and passes.
    if (pcm.samples.size() / FRAME_BYTES < announcedFrames)
        throw Error("the sound is cut off");
    return pcm;
}

Pcm Pcm::excerpt(Millis start, SoundTransform transform) const
{
    // Dividing before multiplying by FRAME_BYTES keeps the cut on a whole frame: 5 ms at 44100 Hz
    // is 220 frames, or byte 880, not 882.
    Pcm part{sampleRate, samples.mid(start.count() * sampleRate / 1000 * FRAME_BYTES)};
    const double volume = std::clamp(transform.volume, 0.0, 1.0);
    const double gains[] = {volume * std::clamp(1 - transform.pan, 0.0, 1.0),
                            volume * std::clamp(1 + transform.pan, 0.0, 1.0)};
    if (gains[0] == 1 && gains[1] == 1)
        return part;
    // The non-const data() detaches the bytes, so this sound keeps its own samples.
    auto* values = reinterpret_cast<qint16*>(part.samples.data());
    for (qsizetype i = 0; i < part.samples.size() / 2; ++i)
        values[i] = qint16(values[i] * gains[i % 2]);
    return part;
}

}
