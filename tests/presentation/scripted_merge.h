#pragma once

// Merge runners for tests that the test steps through: a scripted one that reports the
// progress steps one by one as the test opens a gate, then ends as the test chose; and the real
// engine held in the middle of its work until the merge is cancelled.

#include <QFile>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "base/error.h"
#include "presentation/state/merge_controller.h"

namespace quorvel::testing {

struct ScriptedMerge {
    std::vector<std::pair<double, std::string>> steps;
    // Step i is sent once `gate` reaches i + 1; the end comes when it passes the last step.
    std::shared_ptr<std::atomic<int>> gate = std::make_shared<std::atomic<int>>(0);
    MergeReport report;
    std::string error;  // when set, the merge fails with a StateError of this message

    void open(int upTo) {
        gate->store(upTo);
        gate->notify_all();
    }

    MergeRunner runner() const {
        return [steps = steps, gate = gate, report = report, error = error](
                   const MergeRequest& request, const auto& onProgress, auto cancel) {
            const int total = static_cast<int>(steps.size());
            for (int i = 0; i <= total; ++i) {
                while (gate->load() < i + 1) {
                    if (cancel->load()) {
                        throw QuorvelError(ErrorKind::Cancelled, "The merge was cancelled.");
                    }
                    // Polled: a cancel must end the wait as well as the gate, and an atomic
                    // wait watches only one of them.
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                if (i < total) {
                    onProgress(steps[i].first, steps[i].second);
                }
            }
            if (!error.empty()) {
                throw QuorvelError(ErrorKind::State, error);
            }
            QFile out(QString::fromStdString(request.outputPath));
            if (out.open(QIODevice::WriteOnly)) {
                out.write("merged");
            }
            return report;
        };
    }
};

// The real engine, held inside its work at its first progress step (its work folder made)
// until the merge is cancelled; `inside` turns true once it is held there.
inline MergeRunner heldRealEngine(std::shared_ptr<std::atomic<bool>> inside) {
    return [inside](const MergeRequest& request, const auto& onProgress, auto cancel) {
        return runMergeEngine(
            request,
            [&](double fraction, const std::string& text) {
                onProgress(fraction, text);
                inside->store(true);
                cancel->wait(false);
            },
            cancel);
    };
}

}  // namespace quorvel::testing
