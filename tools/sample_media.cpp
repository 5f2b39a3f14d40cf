// The tutorial's sample sounds (short tones as 16-bit mono PCM WAV files) and background songs (a
// few notes each, played by two voices and written as Ogg Vorbis, a kind every desktop's media
// framework decodes with its base plugins). The samples are computed, so every run writes the
// same bytes.
#include "sample_album.h"

#include <QtEndian>

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace SampleAlbum {
namespace {

constexpr int kSampleRate = 22050;

void appendLe16(QByteArray& bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void appendLe32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// One partial of a tone: frequency in Hz, start and length in seconds, loudness 0 .. 1, and how
// fast it fades (per second).
struct Partial {
    double frequency;
    double start;
    double length;
    double loudness;
    double decay;
};

// The samples of the partials sounding together, -1 .. 1.
std::vector<double> samples(const std::vector<Partial>& partials, double seconds)
{
    std::vector<double> out(size_t(seconds * kSampleRate), 0.0);
    for (const Partial& p : partials) {
        const auto first = size_t(std::max(0.0, p.start) * kSampleRate);
        const size_t end = std::min(out.size(), size_t((p.start + p.length) * kSampleRate) + 2);
        for (size_t i = first; i < end; ++i) {
            const double local = double(i) / kSampleRate - p.start;
            if (local < 0 || local > p.length)
                continue;
            // A short rise and fall at both ends keeps the tone free of clicks.
            const double edge = std::min({1.0, local / 0.004, (p.length - local) / 0.004});
            out[i] += p.loudness * edge * std::exp(-p.decay * local)
                      * std::sin(2 * std::numbers::pi * p.frequency * local);
        }
    }
    for (double& sample : out)
        sample = std::clamp(sample, -1.0, 1.0);
    return out;
}

QByteArray wave(const std::vector<Partial>& partials, double seconds)
{
    QByteArray pcm;
    for (const double sample : samples(partials, seconds))
        appendLe16(pcm, quint16(qint16(std::lround(sample * 30000))));

    QByteArray file("RIFF");
    appendLe32(file, quint32(36 + pcm.size()));
    file.append("WAVEfmt ");
    appendLe32(file, 16);
    appendLe16(file, 1);  // PCM
    appendLe16(file, 1);  // mono
    appendLe32(file, kSampleRate);
    appendLe32(file, kSampleRate * 2);
    appendLe16(file, 2);
    appendLe16(file, 16);
    file.append("data");
    appendLe32(file, quint32(pcm.size()));
    return file + pcm;
}

// Mono samples as an Ogg Vorbis file. The stream's serial number is fixed, so the same samples
// give the same bytes.
QByteArray oggVorbis(const std::vector<double>& pcm, int serial)
{
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, kSampleRate, 0.3f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    QByteArray file;
    ogg_page page;
    const auto writePage = [&] {
        file.append(reinterpret_cast<const char*>(page.header), page.header_len);
        file.append(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // The headers stand on pages of their own, before the first sound.
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage();

    constexpr size_t kChunk = 1024;
    for (size_t at = 0; at <= pcm.size(); at += kChunk) {
        const size_t count = std::min(kChunk, pcm.size() - at);
        // A chunk of none says the sound has ended.
        if (count > 0) {
            float* buffer = vorbis_analysis_buffer(&dsp, int(count))[0];
            for (size_t i = 0; i < count; ++i)
                buffer[i] = float(pcm[at + i]);
        }
        vorbis_analysis_wrote(&dsp, int(count));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    writePage();
            }
        }
        if (count == 0)
            break;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage();

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

// A note by MIDI number and its length in eighths; number 0 is a rest.
struct Note {
    int key;
    int eighths;
};

// An instrument's sound: the loudness and fading of its first partials, the fundamental first.
struct Timbre {
    std::vector<double> loudness;
    double decay;
};

// Two voices, a melody and a bass, played by one instrument at a tempo given, as the MIDI files
// gave it, in microseconds a quarter note.
QByteArray twoVoices(const Timbre& timbre, int tempoMicroseconds, const std::vector<Note>& melody,
                     const std::vector<Note>& bass, int serial)
{
    const double eighth = tempoMicroseconds / 2e6;
    std::vector<Partial> partials;
    double seconds = 0;
    const auto addVoice = [&](const std::vector<Note>& voice, double loudness) {
        double start = 0;
        for (const Note& note : voice) {
            const double length = note.eighths * eighth;
            if (note.key != 0) {
                const double frequency = 440.0 * std::pow(2.0, (note.key - 69) / 12.0);
                for (size_t n = 0; n < timbre.loudness.size(); ++n)
                    partials.push_back({frequency * double(n + 1), start, length * 0.96, loudness * timbre.loudness[n],
                                        timbre.decay * double(n + 1)});
            }
            start += length;
        }
        seconds = std::max(seconds, start);
    };
    addVoice(melody, 0.34);
    addVoice(bass, 0.26);
    return oggVorbis(samples(partials, seconds + eighth), serial);
}

}  // namespace

// Two bell-like notes rising a fourth.
QByteArray clickSound()
{
    return wave({{1318.5, 0.0, 0.30, 0.45, 11},
                 {2637.0, 0.0, 0.30, 0.12, 18},
                 {1760.0, 0.09, 0.36, 0.45, 9},
                 {3520.0, 0.09, 0.36, 0.10, 16}},
                0.46);
}

// A soft tick.
QByteArray hoverSound()
{
    return wave({{2200.0, 0.0, 0.06, 0.35, 70}, {3300.0, 0.0, 0.06, 0.12, 90}}, 0.07);
}

QByteArray song(int number)
{
    switch (number) {
    case 1:  // piano, C major, unhurried
        return twoVoices({{1.0, 0.45, 0.22, 0.1}, 2.2}, 600000,
                         {{72, 2},
                          {76, 2},
                          {79, 2},
                          {76, 2},
                          {77, 2},
                          {81, 2},
                          {79, 4},
                          {76, 2},
                          {74, 2},
                          {72, 2},
                          {74, 2},
                          {76, 4},
                          {72, 4}},
                         {{48, 8}, {53, 4}, {55, 4}, {48, 8}, {55, 4}, {48, 4}}, number);
    case 2:  // harp, A minor, flowing
        return twoVoices({{1.0, 0.3, 0.12}, 3.0}, 500000,
                         {{69, 1},
                          {72, 1},
                          {76, 1},
                          {81, 1},
                          {76, 1},
                          {72, 1},
                          {74, 2},
                          {77, 2},
                          {76, 2},
                          {72, 1},
                          {71, 1},
                          {69, 4}},
                         {{45, 4}, {50, 4}, {45, 4}, {40, 2}, {45, 2}}, number);
    default:  // vibraphone, F major, light
        return twoVoices(
            {{1.0, 0.0, 0.0, 0.3}, 1.5}, 450000,
            {{77, 1}, {0, 1}, {81, 1}, {84, 1}, {82, 2}, {81, 2}, {79, 1}, {77, 1}, {79, 2}, {72, 4}, {77, 4}},
            {{41, 4}, {46, 4}, {48, 4}, {41, 4}}, number);
    }
}

}  // namespace SampleAlbum
