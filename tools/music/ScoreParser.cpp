// Reads the `.score` text format into a Song; every error names the line.
#include "Score.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

namespace lumbre::music {
namespace {

// Thrown by the parsing helpers, which don't know where they are in the score. Parser::parse
// catches it and rethrows it as a ScoreError with the source name and line number added, so
// helpers put just the message here.
struct LineError {
    std::string message;
};

// One statement after continuation lines are joined. It owns its text, because the views made by
// words() and keyValue() point into it while the statement is handled.
struct Line {
    int number = 0;  ///< the first physical line of a `\`-continued line
    std::string text;
};

std::vector<Line> logicalLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    bool continuing = false;
    while (!text.empty()) {
        ++number;
        const auto newline = text.find('\n');
        std::string_view raw = text.substr(0, newline);
        // The last line may lack a newline. Substr with npos has then already taken the whole
        // rest, and emptying the view here ends the loop.
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        raw = audio::trim(audio::stripComment(raw));
        const bool continues = !raw.empty() && raw.back() == '\\';
        if (continues) raw = audio::trim(raw.substr(0, raw.size() - 1));
        // Appending to the last entry needs one to exist, so a line holding just a backslash is
        // pushed below even though its text is empty. A blank line inside a continuation ends it,
        // since it has no trailing backslash.
        if (continuing) lines.back().text.append(1, ' ').append(raw);
        else if (!raw.empty() || continues) lines.push_back({number, std::string(raw)});
        continuing = continues;
    }
    std::erase_if(lines, [](const Line& l) { return l.text.empty(); });
    return lines;
}

// The returned views point into the argument, so the text must outlive them. Runs of spaces and
// tabs count as one separator and produce no empty words.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Both bounds are inclusive. The parameter named what is the key as written in the score, and it
// starts the message so the writer can find the bad value on a line with many keys.
double number(std::string_view value, double min, double max, std::string_view what) {
    const auto parsed = audio::parseNumber(value);
    if (!parsed) throw LineError{std::string(what) + ": '" + std::string(value) + "' is not a number"};
    if (*parsed < min || *parsed > max)
        throw LineError{std::string(what) + ": " + std::string(value) + " is outside " +
                        audio::formatNumber(min) + " .. " + audio::formatNumber(max)};
    return *parsed;
}

// The range check in number() runs first, so the cast to int gets a value between two ints and
// can't overflow. "2.0" counts as whole if it parses as 2, while 2.5 is refused rather than
// rounded.
int integer(std::string_view value, int min, int max, std::string_view what) {
    const double v = number(value, min, max, what);
    if (v != std::floor(v)) throw LineError{std::string(what) + ": " + std::string(value) + " is not a whole number"};
    return static_cast<int>(v);
}

// Names hold letters, digits and underscores and don't start with a digit. That keeps them free of
// the characters used as separators elsewhere: '=' and ',' in instrument keys, ':' in lanes, '+'
// in steps, and '*', '+' and '-' in order items.
bool isName(std::string_view name) {
    // The cast matters because isalpha and isalnum are undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// Splits at the first '=', so a later one stays in the value. "duty=0.25" gives "duty" and "0.25";
// "duty=" and "=0.25" are both errors. The views point into the word passed in.
std::pair<std::string_view, std::string_view> keyValue(std::string_view word) {
    const auto equals = word.find('=');
    if (equals == std::string_view::npos || equals == 0 || equals + 1 == word.size())
        throw LineError{"expected key=value, got '" + std::string(word) + "'"};
    return {word.substr(0, equals), word.substr(equals + 1)};
}

using InstrumentSetter = std::function<void(Instrument&, std::string_view)>;

// Builds the setter for a plain numeric key from a pointer to member. The lambda copies the key
// pointer, not its characters, so the key must outlive the table; the string literals passed below
// do.
InstrumentSetter real(double Instrument::*field, double min, double max, const char* key) {
    return [=](Instrument& i, std::string_view v) { i.*field = number(v, min, max, key); };
}

// Maps each instrument key to the code that checks and stores its value. std::less<> lets find()
// take a string_view without building a string. The table is built on the first call and shared
// afterwards. A new numeric key needs one row here and a field in Instrument.
const std::map<std::string, InstrumentSetter, std::less<>>& instrumentKeys() {
    static const std::map<std::string, InstrumentSetter, std::less<>> table = {
        {"wave",
         [](Instrument& i, std::string_view v) {
             const auto wave = audio::parseWave(v);
             if (!wave) throw LineError{"unknown wave '" + std::string(v) + "' (square, saw, triangle, sine, noise)"};
             i.wave = *wave;
         }},
        {"note",
         [](Instrument& i, std::string_view v) {
             // Setting a note gives the instrument a fixed frequency. step() requires one before
             // the instrument can be written by name in a lane, and mixSong uses it when the
             // instrument is layered through another one's also list.
             const auto f = audio::noteFrequency(v);
             if (!f) throw LineError{"unknown note '" + std::string(v) + "'"};
             i.note = *f;
         }},
        {"oneshot",
         [](Instrument& i, std::string_view v) {
             if (v != "yes" && v != "no") throw LineError{"oneshot is yes or no, not '" + std::string(v) + "'"};
             i.oneshot = v == "yes";
         }},
        {"also",
         [](Instrument& i, std::string_view v) {
             // Takes one name per pass up to the next comma: "kick,hat" adds "kick", then "hat".
             // The names are appended, so a second also= on the same line extends the list,
             // whereas repeating another key replaces its value. instrument() checks afterwards
             // that the names exist.
             while (!v.empty()) {
                 const auto comma = v.find(',');
                 i.also.emplace_back(v.substr(0, comma));
                 v = comma == std::string_view::npos ? std::string_view{} : v.substr(comma + 1);
             }
         }},
        {"octave", [](Instrument& i, std::string_view v) { i.octave = integer(v, -4, 4, "octave"); }},
        {"seed",
         [](Instrument& i, std::string_view v) {
             i.seed = static_cast<std::uint32_t>(integer(v, 0, 1000000000, "seed"));
         }},
        {"duty", real(&Instrument::duty, 0.0, 1.0, "duty")},
        {"attack", real(&Instrument::attack, 0.0, 10.0, "attack")},
        {"decay", real(&Instrument::decay, 0.0, 10.0, "decay")},
        {"sustain", real(&Instrument::sustain, 0.0, 1.0, "sustain")},
        {"release", real(&Instrument::release, 0.0, 10.0, "release")},
        {"volume", real(&Instrument::volume, 0.0, 4.0, "volume")},
        {"gate", real(&Instrument::gate, 0.05, 1.0, "gate")},
        {"lowpass", real(&Instrument::lowpass, 0.0, 22050.0, "lowpass")},
        {"resonance", real(&Instrument::resonance, 0.0, 1.0, "resonance")},
        {"filter_env", real(&Instrument::filterEnv, -8.0, 8.0, "filter_env")},
        {"filter_decay", real(&Instrument::filterDecay, 0.001, 10.0, "filter_decay")},
        {"highpass", real(&Instrument::highpass, 0.0, 22050.0, "highpass")},
        {"vibrato", real(&Instrument::vibratoDepth, 0.0, 12.0, "vibrato")},
        {"vibrato_rate", real(&Instrument::vibratoRate, 0.0, 50.0, "vibrato_rate")},
        {"vibrato_delay", real(&Instrument::vibratoDelay, 0.0, 10.0, "vibrato_delay")},
        {"pitch_env", real(&Instrument::pitchEnv, -48.0, 48.0, "pitch_env")},
        {"pitch_decay", real(&Instrument::pitchDecay, 0.001, 10.0, "pitch_decay")},
        {"detune", real(&Instrument::detune, -100.0, 100.0, "detune")},
        {"noise_rate", real(&Instrument::noiseRate, 1.0, 44100.0, "noise_rate")},
    };
    return table;
}

// Builds one Song statement by statement. A line is read either as a top-level statement or,
// between 'pattern' and 'end', as a lane; inPattern_ holds which. Names are resolved to indices as
// they are read, so things must be defined before they are used. Nothing resets the state, so use
// one Parser per score.
class Parser {
public:
    explicit Parser(std::string_view source) : source_(source) {}

    // Stops at the first error. The checks after the loop catch what no single line can show: an
    // unclosed pattern, or a score without an order or channels.
    Song parse(std::string_view text) {
        for (const Line& line : logicalLines(text)) {
            // Set before the statement runs, because both fail() and startPattern() read it.
            lineNumber_ = line.number;
            try {
                statement(line.text);
            } catch (const LineError& error) {
                fail(error.message);
            }
        }
        if (inPattern_) {
            // Reports the line that opened the pattern, which helps more than the last line of the
            // score.
            lineNumber_ = patternLine_;
            fail("pattern '" + song_.patterns.back().name + "' has no 'end'");
        }
        // These two errors concern the score as a whole, so they carry the source name but no line
        // number.
        if (song_.order.empty()) throw ScoreError(std::string(source_) + ": the score has no 'order' line");
        if (song_.channels.empty()) throw ScoreError(std::string(source_) + ": the score has no channel");
        return song_;
    }

private:
    [[noreturn]] void fail(const std::string& message) const {
        throw ScoreError(std::string(source_) + " line " + std::to_string(lineNumber_) + ": " + message);
    }

    // Inside a pattern, whatever isn't "end" goes to lane(), so a setting such as tempo is
    // rejected there. Outside, the first word picks the handler. A new keyword needs a branch here
    // and a mention in the error text at the bottom.
    void statement(std::string_view text) {
        if (inPattern_) {
            if (text == "end") return endPattern();
            return lane(text);
        }
        const auto w = words(text);
        const std::string_view keyword = w[0];
        if (keyword == "title") {
            // Cuts the title from the raw text instead of the words, so spacing inside it is kept.
            // The 5 is the length of "title".
            song_.title = std::string(audio::trim(text.substr(5)));
        } else if (keyword == "tempo") {
            song_.tempo = number(single(w), 20.0, 400.0, "tempo");
        } else if (keyword == "beats_per_bar") {
            gridSetting();
            song_.beatsPerBar = integer(single(w), 1, 16, "beats_per_bar");
        } else if (keyword == "steps_per_beat") {
            gridSetting();
            song_.stepsPerBeat = integer(single(w), 1, 16, "steps_per_beat");
        } else if (keyword == "swing") {
            song_.swing = number(single(w), 0.0, 0.5, "swing");
        } else if (keyword == "peak") {
            song_.peak = number(single(w), 0.05, 0.99, "peak");
        } else if (keyword == "loudness") {
            song_.loudness = number(single(w), -40.0, 0.0, "loudness");
        } else if (keyword == "tail") {
            const auto v = single(w);
            if (v != "wrap" && v != "cut") throw LineError{"tail is wrap or cut, not '" + std::string(v) + "'"};
            song_.tail = v == "wrap" ? Tail::wrap : Tail::cut;
        } else if (keyword == "instrument") {
            instrument(w);
        } else if (keyword == "channel") {
            channel(w);
        } else if (keyword == "pattern") {
            startPattern(w);
        } else if (keyword == "order") {
            order(w);
        } else {
            throw LineError{"unknown statement '" + std::string(keyword) +
                            "' (title, tempo, beats_per_bar, steps_per_beat, swing, peak, loudness, tail, "
                            "instrument, channel, pattern, order)"};
        }
    }

    // The keyword itself is w[0], so one value means two words.
    static std::string_view single(const std::vector<std::string_view>& w) {
        if (w.size() != 2) throw LineError{"'" + std::string(w[0]) + "' takes exactly one value"};
        return w[1];
    }

    // Patterns are checked against the bar length when they are read. Changing the grid afterwards
    // would leave earlier patterns with steps that no longer fill whole bars.
    void gridSetting() const {
        if (!song_.patterns.empty()) throw LineError{"the step grid must be set before the first pattern"};
    }

    // Used for instruments and channels. step() tries each part as a note before it looks for an
    // instrument, so an instrument called C4 could never be reached by name. Pattern names skip
    // this check because they are looked up in order lines alone, where no notes occur.
    void checkNewName(std::string_view name, std::string_view what) const {
        if (!isName(name)) throw LineError{"bad " + std::string(what) + " name '" + std::string(name) + "'"};
        if (audio::noteFrequency(name))
            throw LineError{std::string(what) + " name '" + std::string(name) + "' looks like a note"};
    }

    // Returns the position in song_.instruments, or -1 if there is none. The indices stay valid in
    // channels and steps because instruments are only ever appended.
    int findInstrument(std::string_view name) const {
        for (std::size_t i = 0; i < song_.instruments.size(); ++i)
            if (song_.instruments[i].name == name) return static_cast<int>(i);
        return -1;
    }

    int findChannel(std::string_view name) const {
        for (std::size_t i = 0; i < song_.channels.size(); ++i)
            if (song_.channels[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // Reads 'instrument NAME key=value ...'. The new instrument is filled in as a local and added
    // once its whole line has been accepted.
    void instrument(const std::vector<std::string_view>& w) {
        if (w.size() < 2) throw LineError{"instrument needs a name"};
        checkNewName(w[1], "instrument");
        if (findInstrument(w[1]) >= 0) throw LineError{"instrument '" + std::string(w[1]) + "' is defined twice"};
        Instrument instrument;
        instrument.name = std::string(w[1]);
        // The default seed follows the order of definition: the first instrument gets 1, the
        // second 2. A seed= key later on the line replaces it. Reordering instruments without
        // explicit seeds therefore changes their seeds.
        instrument.seed = static_cast<std::uint32_t>(song_.instruments.size() + 1);
        for (std::size_t i = 2; i < w.size(); ++i) {
            const auto [key, value] = keyValue(w[i]);
            const auto& table = instrumentKeys();
            const auto it = table.find(key);
            if (it == table.end()) throw LineError{"unknown instrument key '" + std::string(key) + "'"};
            it->second(instrument, value);
        }
        // Checked before the push below, so an instrument can't name itself, and every name refers
        // to an earlier one.
        for (const std::string& other : instrument.also)
            if (findInstrument(other) < 0)
                throw LineError{"also=" + other + ": no such instrument (define it first)"};
        song_.instruments.push_back(std::move(instrument));
    }

    void channel(const std::vector<std::string_view>& w) {
        if (w.size() < 2) throw LineError{"channel needs a name"};
        checkNewName(w[1], "channel");
        if (findChannel(w[1]) >= 0) throw LineError{"channel '" + std::string(w[1]) + "' is defined twice"};
        // startPattern() gives each pattern one lane per channel known at that moment, and
        // noteEvents() indexes those lanes by channel. A channel added later would have no lane in
        // the earlier patterns.
        if (!song_.patterns.empty()) throw LineError{"channels must be defined before the first pattern"};
        Channel channel;
        channel.name = std::string(w[1]);
        // A channel takes the instrument of the same name by default, so 'instrument bass'
        // followed by 'channel bass' needs no instrument= key. If there is no such instrument this
        // is -1, and the check after the loop demands the key.
        channel.instrument = findInstrument(w[1]);
        for (std::size_t i = 2; i < w.size(); ++i) {
            const auto [key, value] = keyValue(w[i]);
            if (key == "instrument") {
                channel.instrument = findInstrument(value);
                if (channel.instrument < 0) throw LineError{"unknown instrument '" + std::string(value) + "'"};
            } else if (key == "volume") {
                channel.volume = number(value, 0.0, 4.0, "volume");
            } else if (key == "pan") {
                channel.pan = number(value, -1.0, 1.0, "pan");
            } else if (key == "echo") {
                channel.echo = number(value, 0.0, 8.0, "echo");
            } else if (key == "feedback") {
                channel.feedback = number(value, 0.0, 0.9, "feedback");
            } else if (key == "echo_mix") {
                channel.echoMix = number(value, 0.0, 1.0, "echo_mix");
            } else {
                throw LineError{"unknown channel key '" + std::string(key) +
                                "' (instrument, volume, pan, echo, feedback, echo_mix)"};
            }
        }
        if (channel.instrument < 0)
            throw LineError{"channel '" + channel.name + "' needs instrument=NAME"};
        song_.channels.push_back(std::move(channel));
    }

    // Opens a pattern and pushes it straight away, so lane() and endPattern() can work on
    // patterns.back(). Its step count is filled in when 'end' is reached.
    void startPattern(const std::vector<std::string_view>& w) {
        if (w.size() != 2) throw LineError{"expected 'pattern NAME'"};
        if (!isName(w[1])) throw LineError{"bad pattern name '" + std::string(w[1]) + "'"};
        for (const Pattern& p : song_.patterns)
            if (p.name == w[1]) throw LineError{"pattern '" + std::string(w[1]) + "' is defined twice"};
        if (song_.channels.empty()) throw LineError{"define the channels before the patterns"};
        Pattern pattern;
        pattern.name = std::string(w[1]);
        // One lane per channel, at the same index as in song_.channels. A lane that is never
        // written stays empty, which noteEvents() treats as silence for the whole pattern.
        pattern.lanes.resize(song_.channels.size());
        song_.patterns.push_back(std::move(pattern));
        inPattern_ = true;
        patternLine_ = lineNumber_;
    }

    // Reads 'CHANNEL: steps'. Naming the same channel again in one pattern appends to its lane, so
    // a long lane can be spread over several lines. Lengths are compared later, in endPattern().
    void lane(std::string_view text) {
        const auto colon = text.find(':');
        if (colon == std::string_view::npos)
            throw LineError{"expected 'CHANNEL: steps' or 'end' inside pattern '" +
                            song_.patterns.back().name + "', got '" + std::string(text) + "'"};
        const auto name = audio::trim(text.substr(0, colon));
        const int channel = findChannel(name);
        if (channel < 0) throw LineError{"unknown channel '" + std::string(name) + "'"};
        std::vector<Step>& steps = song_.patterns.back().lanes[static_cast<std::size_t>(channel)];
        const auto barSteps = static_cast<std::size_t>(song_.stepsPerBar());
        for (const std::string_view token : words(text.substr(colon + 1))) {
            // Bar lines add no step; they are a check for the writer. With 16 steps in a bar, '|'
            // is accepted after 0, 16 or 32 steps and refused after 15. The count covers the lane
            // so far, including earlier lines for the same channel.
            if (token == "|") {
                if (steps.size() % barSteps != 0)
                    throw LineError{"bar line after step " + std::to_string(steps.size()) + " of lane '" +
                                    std::string(name) + "': a bar has " + std::to_string(barSteps) + " steps"};
                continue;
            }
            steps.push_back(step(token));
        }
    }

    // Turns one token into a step. "C4+kick" gives two sounds that start together: C4 on the
    // channel's own instrument, and kick at its own fixed note.
    Step step(std::string_view token) const {
        Step s;
        // Relies on a default-constructed Step being a rest.
        if (token == ".") return s;
        if (token == "-") {
            s.kind = Step::Kind::hold;
            return s;
        }
        s.kind = Step::Kind::play;
        while (!token.empty()) {
            const auto plus = token.find('+');
            const auto part = token.substr(0, plus);
            token = plus == std::string_view::npos ? std::string_view{} : token.substr(plus + 1);
            if (const auto f = audio::noteFrequency(part)) {
                // Instrument -1 stands for the channel's instrument, which noteEvents() fills in.
                // The true marks a pitch that follows the transposition of the order item.
                s.sounds.push_back({-1, *f, true});
                continue;
            }
            const int instrument = findInstrument(part);
            if (instrument < 0)
                throw LineError{"unknown note or instrument '" + std::string(part) +
                                "' (notes are like C4, F#3, Bb5; '.' rests, '-' holds)"};
            // A hit has no pitch in the lane, so it must come from the instrument. It is stored
            // with transposes false: 'A+3' in the order raises the melody but leaves the drums
            // alone.
            const auto& note = song_.instruments[static_cast<std::size_t>(instrument)].note;
            if (!note) throw LineError{"instrument '" + std::string(part) + "' is used as a hit but has no note="};
            s.sounds.push_back({instrument, *note, false});
        }
        return s;
    }

    // Closes the current pattern and fixes its length. All written lanes must agree: lanes of 32,
    // 0 and 32 steps give 32, while 32 and 16 is an error.
    void endPattern() {
        Pattern& pattern = song_.patterns.back();
        inPattern_ = false;
        // Stays -1 until a lane with steps is found, so it also shows that every lane was empty.
        int length = -1;
        for (std::size_t c = 0; c < pattern.lanes.size(); ++c) {
            const int steps = static_cast<int>(pattern.lanes[c].size());
            if (steps == 0) continue;
            if (length >= 0 && steps != length)
                throw LineError{"pattern '" + pattern.name + "': lane '" + song_.channels[c].name + "' has " +
                                std::to_string(steps) + " steps, an earlier lane has " + std::to_string(length)};
            length = steps;
        }
        if (length <= 0) throw LineError{"pattern '" + pattern.name + "' has no steps"};
        if (length % song_.stepsPerBar() != 0)
            throw LineError{"pattern '" + pattern.name + "' has " + std::to_string(length) +
                            " steps, not a whole number of " + std::to_string(song_.stepsPerBar()) + "-step bars"};
        // noteEvents() reads up to this many entries from each non-empty lane, so it must equal
        // their common length.
        pattern.steps = length;
    }

    // NAME, NAME*2, NAME+3, NAME-2*2
    void order(const std::vector<std::string_view>& w) {
        if (w.size() < 2) throw LineError{"order needs at least one pattern"};
        for (std::size_t i = 1; i < w.size(); ++i) {
            std::string_view item = w[i];
            // Pattern names can't contain these characters, so the first one ends the name. For
            // "A-2*2" the name is "A" and "-2*2" is left for the loop below.
            const auto end = item.find_first_of("*+-");
            const auto name = item.substr(0, end);
            int pattern = -1;
            for (std::size_t p = 0; p < song_.patterns.size(); ++p)
                if (song_.patterns[p].name == name) pattern = static_cast<int>(p);
            if (pattern < 0) throw LineError{"order: unknown pattern '" + std::string(name) + "'"};
            int repeat = 1, transpose = 0;
            item = end == std::string_view::npos ? std::string_view{} : item.substr(end);
            // Takes one operator and its number per pass. From "-2*2" it reads '-' and "2", which
            // sets transpose to -2, then '*' and "2", which sets repeat to 2. Repeating an
            // operator replaces its earlier value instead of adding to it.
            while (!item.empty()) {
                const char op = item[0];
                // The search starts at 1 to skip the current operator. The length below is one
                // less than the position found, because the value also starts at 1.
                auto next = item.find_first_of("*+-", 1);
                const auto value = item.substr(1, next == std::string_view::npos ? next : next - 1);
                if (op == '*') repeat = integer(value, 1, 64, "order repeat");
                else transpose = (op == '-' ? -1 : 1) * integer(value, 0, 24, "order transpose");
                item = next == std::string_view::npos ? std::string_view{} : item.substr(next);
            }
            // Repeats are stored as separate entries, so later code can walk the order without
            // knowing about them. A further order line appends to the same list.
            for (int r = 0; r < repeat; ++r) song_.order.push_back({pattern, transpose});
        }
    }

    // A view, not a copy: the source name must outlive the Parser.
    std::string_view source_;
    Song song_;
    int lineNumber_ = 0;
    bool inPattern_ = false;
    int patternLine_ = 0;
};

}  // namespace

// Counts steps as played, so a pattern that appears three times in the order counts three times.
// It relies on endPattern() having set the step counts.
int Song::totalSteps() const {
    int steps = 0;
    for (const OrderItem& item : order) steps += patterns[static_cast<std::size_t>(item.pattern)].steps;
    return steps;
}

long Song::frames(int sampleRate) const {
    return std::lround(totalSteps() * secondsPerStep() * sampleRate);
}

// Turns a step counted from the start of the song into a frame, with odd steps delayed by swing, a
// fraction of a step. With 0.125-second steps, 44100 Hz and swing 0.5, step 1 starts at 1.5 *
// 5512.5, rounded to frame 8269. Rounding from the absolute position keeps errors from adding up
// over the song.
long Song::stepFrame(int step, int sampleRate) const {
    const double late = (step % 2 == 1) ? swing : 0.0;
    return std::lround((step + late) * secondsPerStep() * sampleRate);
}

Song parseScore(std::string_view text, std::string_view sourceName) {
    return Parser(sourceName).parse(text);
}

// Flattens the order into notes with absolute start steps. Events come out channel by channel, and
// in time order within a channel. It expects what the parser guarantees: valid indices, one lane
// per channel, and lanes that are empty or exactly pattern.steps long.
std::vector<NoteEvent> noteEvents(const Song& song) {
    std::vector<NoteEvent> events;
    for (std::size_t c = 0; c < song.channels.size(); ++c) {
        const Channel& channel = song.channels[c];
        // Declared outside the order loop, so a hold at the start of a pattern extends a note from
        // the one before. Indices are kept because pushing to events can move its elements, which
        // would break pointers.
        std::vector<std::size_t> sounding;  // indices in `events` of the notes a hold extends
        int stepIndex = 0;
        for (const OrderItem& item : song.order) {
            const Pattern& pattern = song.patterns[static_cast<std::size_t>(item.pattern)];
            const std::vector<Step>& lane = pattern.lanes[c];
            for (int s = 0; s < pattern.steps; ++s, ++stepIndex) {
                // An empty lane counts as rests throughout. A rest also forgets the sounding
                // notes, so a hold after it extends nothing and stays silent.
                if (lane.empty() || lane[static_cast<std::size_t>(s)].kind == Step::Kind::rest) {
                    sounding.clear();
                    continue;
                }
                const Step& step = lane[static_cast<std::size_t>(s)];
                if (step.kind == Step::Kind::hold) {
                    for (std::size_t e : sounding) ++events[e].lengthSteps;
                    continue;
                }
                sounding.clear();
                for (const Step::Sound& sound : step.sounds) {
                    NoteEvent event;
                    event.channel = static_cast<int>(c);
                    event.instrument = sound.instrument >= 0 ? sound.instrument : channel.instrument;
                    // Twelve semitones double the frequency. With a transpose of -2 the factor is
                    // 2^(-2/12), about 0.891, so 440 Hz becomes about 392 Hz.
                    event.frequency = sound.frequency *
                                      (sound.transposes ? std::exp2(item.transpose / 12.0) : 1.0);
                    event.startStep = stepIndex;
                    sounding.push_back(events.size());
                    events.push_back(event);
                }
            }
        }
    }
    return events;
}

}  // namespace lumbre::music
