#pragma once

namespace pv {

class AudioDevice;
class CaptureDevice;
class Clock;
class Scheduler;
class FrameTicker;
class WindowManager;
class WakeLock;
class KeyValueStore;
class PracticeStore;
class UserQuestions;
class RandomSource;
class UrlOpener;

// Everything the home screen needs from the outside world, injected so that tests run
// the same state on virtual time, a scripted audio device, in-memory stores and scripted
// answers to its questions.
struct HomeServices {
    AudioDevice& audio;
    const Clock& clock;
    Scheduler& scheduler;
    FrameTicker& ticker;
    WindowManager& window;
    WakeLock& wakeLock;
    KeyValueStore& store;
    PracticeStore& practiceLog;
    UserQuestions& questions;
    RandomSource& random;
    UrlOpener& urls;
    CaptureDevice& capture; // the listening tuner's microphone
};

} // namespace pv
