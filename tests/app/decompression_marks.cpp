// Preloaded into the program by test_startup_order. Each call into one of the
// decompressors Qt and its image readers use first leaves a mark that the
// system-call trace records in order, with its thread: a write of the
// function's name to no file (it fails, EBADF, and changes nothing). Then the
// real function runs.
#include <dlfcn.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace {

void mark(const char *name)
{
    const char prefix[] = "decompressed by ";
    char text[64] = {};
    std::memcpy(text, prefix, sizeof prefix - 1);
    std::strncat(text, name, sizeof text - sizeof prefix);
    [[maybe_unused]] const ssize_t written = ::write(-1, text, std::strlen(text));
}

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

#define PASS_ON(name, result, parameters, arguments)                                                                   \
    extern "C" result name parameters                                                                                  \
    {                                                                                                                  \
        mark(#name);                                                                                                   \
        static const auto real = next<result(*) parameters>(#name);                                                    \
        return real arguments;                                                                                         \
    }

// zstd: what rcc packs resources with by default.
PASS_ON(ZSTD_decompress, size_t, (void *to, size_t room, const void *from, size_t size), (to, room, from, size))
PASS_ON(ZSTD_decompressDCtx, size_t, (void *context, void *to, size_t room, const void *from, size_t size),
        (context, to, room, from, size))
PASS_ON(ZSTD_decompressStream, size_t, (void *stream, void *output, void *input), (stream, output, input))
// zlib: rcc's other choice, qUncompress, and PNG through libpng.
PASS_ON(uncompress, int, (unsigned char *to, unsigned long *room, const unsigned char *from, unsigned long size),
        (to, room, from, size))
PASS_ON(uncompress2, int, (unsigned char *to, unsigned long *room, const unsigned char *from, unsigned long *size),
        (to, room, from, size))
PASS_ON(inflate, int, (void *stream, int flush), (stream, flush))
// JPEG, through Qt's plug-in.
PASS_ON(jpeg_start_decompress, int, (void *decoder), (decoder))
