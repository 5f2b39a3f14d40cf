// The tutorial's sample sounds (short tones as 16-bit mono PCM WAV files) and background songs (a
// few notes each as standard MIDI files of format 0). The samples are computed, so every run
// writes the same bytes.
#include "sample_album.h"

#include <QtEndian>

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

void appendBe16(QByteArray& bytes, quint16 value)
{
    char raw[2];
    qToBigEndian(value, raw);
    bytes.append(raw, 2);
}

void appendBe32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToBigEndian(value, raw);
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

QByteArray wave(const std::vector<Partial>& partials, double seconds)
{
    const int count = int(seconds * kSampleRate);
    QByteArray samples;
    samples.reserve(count * 2);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        double value = 0;
        for (const Partial& p : partials) {
            const double local = t - p.start;
            if (local < 0 || local > p.length)
                continue;
            // A short rise and fall at both ends keeps the tone free of clicks.
            const double edge = std::min({1.0, local / 0.004, (p.length - local) / 0.004});
            value += p.loudness * edge * std::exp(-p.decay * local)
                     * std::sin(2 * std::numbers::pi * p.frequency * local);
        }
        appendLe16(samples, quint16(qint16(std::lround(std::clamp(value, -1.0, 1.0) * 30000))));
    }

    QByteArray file("RIFF");
    appendLe32(file, quint32(36 + samples.size()));
    file.append("WAVEfmt ");
    appendLe32(file, 16);
    appendLe16(file, 1);  // PCM
    appendLe16(file, 1);  // mono
    appendLe32(file, kSampleRate);
    appendLe32(file, kSampleRate * 2);
    appendLe16(file, 2);
    appendLe16(file, 16);
    file.append("data");
    appendLe32(file, quint32(samples.size()));
    return file + samples;
}

void appendVariableLength(QByteArray& bytes, quint32 value)
{
    QByteArray groups;
    groups.prepend(char(value & 0x7f));
    while ((value >>= 7) != 0)
        groups.prepend(char((value & 0x7f) | 0x80));
    bytes += groups;
}

QByteArray message(int status, int key, int velocity)
{
    QByteArray bytes;
    bytes += char(status);
    bytes += char(key);
    bytes += char(velocity);
    return bytes;
}

// A note by MIDI number and its length in eighths; number 0 is a rest.
struct Note {
    int key;
    int eighths;
};

QByteArray midiFile(int instrument, int tempoMicroseconds, const std::vector<Note>& melody,
                    const std::vector<Note>& bass)
{
    constexpr int ticksPerEighth = 240;
    struct Event {
        int tick;
        QByteArray bytes;
    };
    std::vector<Event> events;
    const auto addVoice = [&](const std::vector<Note>& voice, int channel, int velocity) {
        int tick = 0;
        for (const Note& note : voice) {
            const int length = note.eighths * ticksPerEighth;
            if (note.key != 0) {
                events.push_back({tick, message(0x90 | channel, note.key, velocity)});
                events.push_back({tick + length - 20, message(0x80 | channel, note.key, 0)});
            }
            tick += length;
        }
    };
    addVoice(melody, 0, 96);
    addVoice(bass, 1, 72);
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });

    QByteArray track;
    const auto at = [&track](int delta) { appendVariableLength(track, quint32(delta)); };
    at(0);
    track += QByteArray::fromHex("ff5103");
    track += char((tempoMicroseconds >> 16) & 0xff);
    track += char((tempoMicroseconds >> 8) & 0xff);
    track += char(tempoMicroseconds & 0xff);
    for (int channel : {0, 1}) {
        at(0);
        track += char(0xc0 | channel);
        track += char(channel == 0 ? instrument : 32);  // the bass: acoustic bass
    }
    int last = 0;
    for (const Event& event : events) {
        at(event.tick - last);
        track += event.bytes;
        last = event.tick;
    }
    at(ticksPerEighth);
    track += QByteArray::fromHex("ff2f00");

    QByteArray file("MThd");
    appendBe32(file, 6);
    appendBe16(file, 0);  // one track
    appendBe16(file, 1);
    appendBe16(file, quint16(ticksPerEighth * 2));
    file += "MTrk";
    appendBe32(file, quint32(track.size()));
    return file + track;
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
        return midiFile(0, 600000,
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
                        {{48, 8}, {53, 4}, {55, 4}, {48, 8}, {55, 4}, {48, 4}});
    case 2:  // harp, A minor, flowing
        return midiFile(46, 500000,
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
                        {{45, 4}, {50, 4}, {45, 4}, {40, 2}, {45, 2}});
    default:  // vibraphone, F major, light
        return midiFile(
            11, 450000,
            {{77, 1}, {0, 1}, {81, 1}, {84, 1}, {82, 2}, {81, 2}, {79, 1}, {77, 1}, {79, 2}, {72, 4}, {77, 4}},
            {{41, 4}, {46, 4}, {48, 4}, {41, 4}});
    }
}

}  // namespace SampleAlbum
