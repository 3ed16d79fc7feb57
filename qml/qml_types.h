#pragma once

#include "home/home_page_state.h"

#include <QtQml/qqml.h>

// The C++ types the views see.
struct HomePageStateForeign {
    Q_GADGET
    QML_FOREIGN(pv::HomePageState)
    QML_NAMED_ELEMENT(HomePageState)
    QML_UNCREATABLE("The home state is created by the application")
};
