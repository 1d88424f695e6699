#pragma once
// Platform services the game reaches through World: settings store, wall clock, random numbers,
// developer log and the application itself. Desktop and test implementations live in backends/.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/DateTime.hpp"

namespace lumbre {

/// Persistent integers and texts under string keys, read with a default.
class Settings {
public:
    virtual ~Settings() = default;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Writes pending changes now (the store also writes by itself; see the implementation).
    virtual void Save() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    /// The local date and time now.
    virtual DateTime Now() const = 0;
};

/// Uniform random numbers from a seeded source.
class Random {
public:
    virtual ~Random() = default;
    /// A float in [min, max].
    virtual float Range(float min, float max) = 0;
    /// An int in [min, max) (max excluded); min when max <= min.
    virtual int RangeInt(int min, int max) = 0;
    /// A scene starts: its numbers follow from the seed, the scene and how often it was loaded,
    /// not from what ran before it, so a recorded level plays the same inside a longer run.
    virtual void BeginScene(std::string_view scene, int visit) = 0;
};

/// The developer log: single lines, no levels.
class Log {
public:
    virtual ~Log() = default;
    virtual void Write(std::string_view line) = 0;
    /// Lines written every frame: a debug channel, dropped unless it was switched on.
    virtual void Debug(std::string_view line) = 0;
};

/// The application: its private storage folder, quitting and opening web pages.
class App {
public:
    virtual ~App() = default;
    virtual std::filesystem::path PrivateStorageDirectory() const = 0;
    /// False when the storage folder cannot be used this run: nothing is saved (the player was told).
    virtual bool storageAvailable() const = 0;
    virtual void Quit() = 0;
    virtual bool quitRequested() const = 0;
    virtual void OpenURL(std::string_view url) = 0;
};

}  // namespace lumbre
