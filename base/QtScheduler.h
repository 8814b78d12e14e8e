#pragma once

#include "base/Scheduler.h"

// Real time: a precise single-shot QTimer. Coarse timers may fire up to 5% early,
// which would shorten a die's period.
class QtScheduler : public Scheduler
{
public:
    std::unique_ptr<OneShotTimer> createTimer() override;
};
