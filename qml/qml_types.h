/*
 * Registers existing pv types with QML under the element names given, without touching those
 * classes. Each empty struct points at one C++ type through QML_FOREIGN and names it through
 * QML_NAMED_ELEMENT. Every type except HeadstockPainter is marked uncreatable. Views can hold and
 * use instances handed to them, but cannot construct them. The uncreatable string is the message
 * QML reports when a view tries. The includes supply each named type's full declaration, which the
 * registration needs.
 */
#pragma once

#include "home/edit_transactions.h"
#include "home/help_page.h"
#include "home/home_page_state.h"
#include "home/meter_picker.h"
#include "home/options_drawer.h"
#include "home/mini_window.h"
#include "home/practice_session.h"
#include "home/practice_setup.h"
#include "home/preset_panel.h"
#include "home/tabs.h"
#include "home/trainer_run.h"
#include "home/transport.h"
#include "home/tuner_host.h"
#include "home/user_questions.h"
#include "home/volume_panel.h"
#include "home/window_modes.h"
#include "practice/statistics_page.h"
#include "tuner/headstock_painter.h"
#include "tuner/tuner_page.h"

#include <QtQml/qqml.h>

// The C++ types the views see. All are created by the application.
struct HomePageStateForeign {
    // Q_GADGET makes moc read the QML_ macros in this otherwise empty struct, and the same holds
    // for every struct below.
    Q_GADGET
    QML_FOREIGN(pv::HomePageState)
    QML_NAMED_ELEMENT(HomePageState)
    QML_UNCREATABLE("The home state is created by the application")
};

// The home-state parts from here on share one uncreatable message, so an attempt to build any of
// them in QML names it as part of the home state.
struct MetronomeTransportForeign {
    Q_GADGET
    QML_FOREIGN(pv::MetronomeTransport)
    QML_NAMED_ELEMENT(MetronomeTransport)
    QML_UNCREATABLE("A part of the home state")
};

struct TrainerRunForeign {
    Q_GADGET
    QML_FOREIGN(pv::TrainerRun)
    QML_NAMED_ELEMENT(TrainerRun)
    QML_UNCREATABLE("A part of the home state")
};

struct HomeTabsForeign {
    Q_GADGET
    QML_FOREIGN(pv::HomeTabs)
    QML_NAMED_ELEMENT(HomeTabs)
    QML_UNCREATABLE("A part of the home state")
};

struct WindowModesForeign {
    Q_GADGET
    QML_FOREIGN(pv::WindowModes)
    QML_NAMED_ELEMENT(WindowModes)
    QML_UNCREATABLE("A part of the home state")
};

struct MiniWindowForeign {
    Q_GADGET
    QML_FOREIGN(pv::MiniWindow)
    QML_NAMED_ELEMENT(MiniWindow)
    QML_UNCREATABLE("A part of the home state")
};

struct EditTransactionsForeign {
    Q_GADGET
    QML_FOREIGN(pv::EditTransactions)
    QML_NAMED_ELEMENT(EditTransactions)
    QML_UNCREATABLE("A part of the home state")
};

struct VolumePanelForeign {
    // The struct and element names differ here; QML sees only VolumePanelState.
    Q_GADGET
    QML_FOREIGN(pv::VolumePanelState)
    QML_NAMED_ELEMENT(VolumePanelState)
    QML_UNCREATABLE("A part of the home state")
};

struct MeterPickerStateForeign {
    Q_GADGET
    QML_FOREIGN(pv::MeterPickerState)
    QML_NAMED_ELEMENT(MeterPickerState)
    QML_UNCREATABLE("A part of the home state")
};

struct PresetPanelForeign {
    Q_GADGET
    QML_FOREIGN(pv::PresetPanelState)
    QML_NAMED_ELEMENT(PresetPanelState)
    QML_UNCREATABLE("A part of the home state")
};

struct TunerHostForeign {
    Q_GADGET
    QML_FOREIGN(pv::TunerHost)
    QML_NAMED_ELEMENT(TunerHost)
    QML_UNCREATABLE("A part of the home state")
};

struct PracticeSetupForeign {
    Q_GADGET
    QML_FOREIGN(pv::PracticeSetup)
    QML_NAMED_ELEMENT(PracticeSetup)
    QML_UNCREATABLE("A part of the home state")
};

struct PracticeSessionForeign {
    Q_GADGET
    QML_FOREIGN(pv::PracticeSession)
    QML_NAMED_ELEMENT(PracticeSession)
    QML_UNCREATABLE("A part of the home state")
};

// The question host has its own message because the application hands it to the engine separately
// from the home state, as the questions initial property.
struct QuestionHostForeign {
    Q_GADGET
    QML_FOREIGN(pv::QuestionHost)
    QML_NAMED_ELEMENT(QuestionHost)
    QML_UNCREATABLE("The question host is created by the application")
};

// The tuner and statistics page states name whoever opens the page as their creator, not the
// application.
struct TunerPageStateForeign {
    Q_GADGET
    QML_FOREIGN(pv::TunerPageState)
    QML_NAMED_ELEMENT(TunerPageState)
    QML_UNCREATABLE("The tuner page's state is created by whoever opens the page")
};

// With no QML_UNCREATABLE, views may instantiate HeadstockPainter themselves, unlike every other
// type registered here.
struct HeadstockPainterForeign {
    Q_GADGET
    QML_FOREIGN(pv::HeadstockPainter)
    QML_NAMED_ELEMENT(HeadstockPainter)
};

struct StatsPageStateForeign {
    Q_GADGET
    QML_FOREIGN(pv::StatsPageState)
    QML_NAMED_ELEMENT(StatsPageState)
    QML_UNCREATABLE("The statistics page's state is created by whoever opens the page")
};

struct OptionsDrawerStateForeign {
    Q_GADGET
    QML_FOREIGN(pv::OptionsDrawerState)
    QML_NAMED_ELEMENT(OptionsDrawerState)
    QML_UNCREATABLE("A part of the home state")
};

struct HelpPageStateForeign {
    Q_GADGET
    QML_FOREIGN(pv::HelpPageState)
    QML_NAMED_ELEMENT(HelpPageState)
    QML_UNCREATABLE("A part of the home state")
};
