// The floor for the runner's whole-process figures: a plain C++ program with nothing linked
// but the C++ library, doing the moves of the 100,000-command program (25,000 times step,
// turn, step, turn) with the trail and each step's line drawn into a plain array the size of
// the field's bitmap. It prints the end place and a checksum, so nothing can be left out.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Columns = 18, Rows = 22, Spacing = 18;
constexpr int Width = 325, Height = 379;

struct Floor {
    std::array<std::array<std::uint8_t, Rows>, Columns> trail{};
    std::array<std::uint8_t, Width * Height> pixels{};
    int x = 0, y = 0, heading = 0;  // 0 East, 1 North, 2 West, 3 South

    void Line(int x0, int y0, int x1, int y1) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            pixels[static_cast<std::size_t>(y0 * Width + x0)] = 1;
            if (x0 == x1 && y0 == y1) return;
            const int twice = 2 * error;
            if (twice >= dy) { error += dy; x0 += sx; }
            if (twice <= dx) { error += dx; y0 += sy; }
        }
    }

    void Step() {
        static const int moves[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        const int nx = x + moves[heading][0], ny = y + moves[heading][1];
        if (nx < 0 || ny < 0 || nx >= Columns || ny >= Rows) return;  // a crash: the move is refused
        trail[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = 1;
        trail[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)] = 1;
        Line(x * Spacing, y * Spacing, nx * Spacing, ny * Spacing);
        x = nx;
        y = ny;
    }

    void Turn() { heading = heading == 0 ? 3 : heading - 1; }
};

}  // namespace

int main() {
    static Floor f;
    for (int i = 0; i < 25000; ++i) {
        f.Step();
        f.Turn();
        f.Step();
        f.Turn();
    }
    unsigned long sum = 0;
    for (std::uint8_t p : f.pixels) sum += p;
    for (const auto& column : f.trail)
        for (std::uint8_t t : column) sum += t;
    std::printf("{\"x\": %d, \"y\": %d, \"heading\": %d, \"checksum\": %lu}\n", f.x, f.y, f.heading, sum);
    return 0;
}
