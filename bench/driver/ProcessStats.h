#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// What /proc tells about a running program, read from outside it.
namespace ProcessStats {

// Resident memory, in KiB.
long residentKiB(pid_t pid);

// CPU time of all its threads so far, in nanoseconds (schedstat).
std::int64_t cpuNs(pid_t pid);

struct Thread
{
    pid_t tid;
    std::string name;
    long switches; // voluntary + involuntary: one per wake-up of a sleeping thread
};
std::vector<Thread> threads(pid_t pid);

// The system call the main thread is blocked in, as "poll(timeout=-1)" and the like.
std::string mainThreadWait(pid_t pid);

} // namespace ProcessStats
