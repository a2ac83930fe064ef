#pragma once

#include <QMetaObject>
#include <QThread>

#include <functional>
#include <utility>

namespace quorvel {

// A thread that runs one piece of work. The object lives on the thread that started it, so
// calls queued to it from the work run there, and are dropped once the object is gone.
class TaskThread : public QThread {
  public:
    explicit TaskThread(std::function<void(TaskThread*)> work) : _work(std::move(work)) {}

    // Lets the object delete itself on the starting thread once the work has ended.
    void deleteWhenDone() { connect(this, &QThread::finished, this, &QObject::deleteLater); }

    // Runs `call` on the thread that started this one, after everything queued before it.
    void post(std::function<void()> call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    }

  protected:
    void run() override { _work(this); }

  private:
    std::function<void(TaskThread*)> _work;
};

}  // namespace quorvel
