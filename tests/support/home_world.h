#pragma once

#include "core/manual_time.h"
#include "core/random_source.h"
#include "home/home_services.h"
#include "practice/practice_store.h"
#include "settings/recording_store.h"
#include "support/manual_frame_ticker.h"
#include "support/recording_url_opener.h"
#include "support/recording_wake_lock.h"
#include "support/recording_window_manager.h"
#include "support/scripted_capture.h"
#include "support/scripted_questions.h"

namespace pv::test {

// Everything the home screen needs besides its audio device, as tests give it: virtual
// time, a frame ticker driven by the test, a window manager and wake lock that only record,
// an in-memory store that records every key written, no practice-log folder, scripted
// answers, a seeded random source and a URL opener that opens nothing.
struct HomeWorld {
    ManualTime time;
    ManualFrameTicker ticker;
    RecordingWindowManager window;
    RecordingWakeLock wakeLock;
    RecordingStore store;
    // No folder: the practice log reads nothing and writes nothing.
    PracticeStore practiceLog{QString(), time};
    ScriptedQuestions questions;
    SeededRandom random{1};
    RecordingUrlOpener urls;
    ScriptedCapture microphone{time};

    HomeServices services(AudioDevice& audio) {
        return {audio, time,        time,      ticker, window, wakeLock,
                store, practiceLog, questions, random, urls,   microphone};
    }
};

} // namespace pv::test
