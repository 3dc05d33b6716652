// Running two independent computations at once, on OpenCV's threads.
#pragma once

#include <type_traits>
#include <utility>

#include <opencv2/core/utility.hpp>

namespace lumeni {

/// The results of both functions, neither of which may touch a Python object.
template <class First, class Second>
auto inParallel(const First& first, const Second& second) {
    std::pair<std::invoke_result_t<First>, std::invoke_result_t<Second>> results;
    cv::parallel_for_({0, 2}, [&](const cv::Range& jobs) {
        if (jobs.start == 0) results.first = first();
        if (jobs.end == 2) results.second = second();
    });
    return results;
}

}  // namespace lumeni
