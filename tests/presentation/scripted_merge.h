#pragma once

// A merge runner for view tests that the test steps through: it reports the progress steps one
// by one as the test opens a gate, then ends as the test chose.

#include <QFile>

#include <atomic>
#include <memory>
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
                for (int seen = gate->load(); seen < i + 1; seen = gate->load()) {
                    if (cancel->load()) {
                        throw QuorvelError(ErrorKind::Cancelled, "The merge was cancelled.");
                    }
                    gate->wait(seen);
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

}  // namespace quorvel::testing
