#pragma once

#include "base/Scheduler.h"

// Real time: a precise single-shot QTimer. Qt's coarse timers may fire up to 5%
// early by design, which would shorten a die's period.
class QtScheduler : public Scheduler
{
public:
    std::unique_ptr<OneShotTimer> createTimer() override;
};
