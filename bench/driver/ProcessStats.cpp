/*
 * Parses the text files under /proc afresh on each call and keeps nothing between calls. Figures
 * per thread walk the process's task directory and sum or list what each thread's files say, so a
 * thread that has ended is missing from later results. A file that cannot be read comes back as an
 * empty string, which the parsers turn into -1, 0 or "?".
 */
#include "ProcessStats.h"

#include <dirent.h>

#include <fstream>
#include <sstream>

namespace {

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives -1 when the name is absent. The first match wins: "voluntary_ctxt_switches:" is also the
// tail of the nonvoluntary line, and the kernel prints the voluntary one first.
long field(const std::string &status, const std::string &name)
{
    const auto at = status.find(name + ":");
    if (at == std::string::npos)
        return -1;
    // stol skips the blanks before the number and stops at the unit: "VmRSS:   5120 kB" gives
    // 5120.
    return std::stol(status.substr(at + name.size() + 1));
}

std::vector<pid_t> tids(pid_t pid)
{
    std::vector<pid_t> result;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *entry = readdir(d)) {
            if (entry->d_name[0] != '.')
                result.push_back(pid_t(std::stol(entry->d_name)));
        }
        closedir(d);
    }
    return result;
}

std::string taskPath(pid_t pid, pid_t tid, const char *file)
{
    return "/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/" + file;
}

} // namespace

namespace ProcessStats {

long residentKiB(pid_t pid)
{
    return field(readFile("/proc/" + std::to_string(pid) + "/status"), "VmRSS");
}

std::int64_t cpuNs(pid_t pid)
{
    std::int64_t total = 0;
    for (pid_t tid : tids(pid)) {
        // The first number in schedstat is the thread's time on a CPU, in nanoseconds; the rest of
        // the line is left unread.
        std::istringstream in(readFile(taskPath(pid, tid, "schedstat")));
        std::int64_t ns = 0;
        in >> ns;
        total += ns;
    }
    return total;
}

std::vector<Thread> threads(pid_t pid)
{
    std::vector<Thread> result;
    for (pid_t tid : tids(pid)) {
        const std::string status = readFile(taskPath(pid, tid, "status"));
        std::string name = readFile(taskPath(pid, tid, "comm"));
        if (!name.empty() && name.back() == '\n')
            name.pop_back();
        result.push_back(
            {tid, name, field(status, "voluntary_ctxt_switches") + field(status, "nonvoluntary_ctxt_switches")});
    }
    return result;
}

std::string mainThreadWait(pid_t pid)
{
    // "nr arg1 arg2 ..."; x86-64 numbers of the calls an event loop sleeps in.
    std::istringstream in(readFile(taskPath(pid, pid, "syscall")));
    std::string nr;
    std::string args[6];
    in >> nr;
    for (auto &arg : args)
        in >> arg;
    // Going through int restores the sign: 0xffffffff becomes -1, a wait without end.
    const auto timeout = [](const std::string &hex) { return std::to_string(int(std::stoul(hex, nullptr, 16))); };
    if (nr == "7")
        return "poll(timeout=" + timeout(args[2]) + ")";
    if (nr == "232")
        return "epoll_wait(timeout=" + timeout(args[3]) + ")";
    if (nr == "271")
        return args[2] == "0x0" ? "ppoll(no timeout)" : "ppoll(with timeout)";
    if (nr == "441")
        return args[3] == "0x0" ? "epoll_pwait2(no timeout)" : "epoll_pwait2(with timeout)";
    if (nr == "202")
        return "futex";
    return nr.empty() ? "?" : "syscall " + nr;
}

} // namespace ProcessStats
