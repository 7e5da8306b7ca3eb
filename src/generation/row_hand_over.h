// When the rows a run has accepted go to the window: the first row at once,
// then in batches of a few hundred, or whatever a few frames' time gave, so
// a list of 100 000 rows is not 100 000 calls into the window.
#pragma once

#include <chrono>
#include <cstddef>

namespace qinghe {

class RowHandOver {
  public:
    static constexpr size_t kBatchRows = 512;
    static constexpr std::chrono::milliseconds kBatchTime{40};
    // Candidates between two looks at the clock while none is accepted.
    static constexpr size_t kClockEvery = 4096;

    // Whether the accepted rows (`accepted` in all) are due for the window.
    // Between two accepted rows the engine asks with `accepted` unchanged
    // every kClockEvery candidates; a waiting count that is a multiple of 64
    // then reads the clock.
    bool Due(size_t accepted) const {
        if (accepted == handed) return false;
        const size_t waiting = accepted - handed;
        if (handed == 0 || waiting >= kBatchRows) return true;
        // The clock is read now and then only: it costs more than a row.
        return waiting % 64 == 0 && std::chrono::steady_clock::now() - last_ >= kBatchTime;
    }
    void Handed(size_t accepted) {
        handed = accepted;
        last_ = std::chrono::steady_clock::now();
    }

    size_t handed = 0;  // rows the window has been given

  private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace qinghe
