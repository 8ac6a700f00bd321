// An embedded layout: a node holding another layout file's content, with a fresh timeline of
// that file ready to run on it.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/layout/ActionTimeline.h"

namespace engine {

class ProjectNode : public Node {
  public:
    ENGINE_CREATE_FUNC(ProjectNode)

    void setFile(const std::string& file) { file_ = file; }
    const std::string& getFile() const { return file_; }
    // Not running until someone runs it: `node->runAction(node->getTimeline())`. Null when the
    // embedded file has no timeline.
    ActionTimeline* getTimeline() const { return timeline_.get(); }
    void setTimeline(ActionTimeline* timeline) { timeline_ = RefPtr<ActionTimeline>(timeline); }

  protected:
    ProjectNode() = default;

  private:
    std::string file_;
    RefPtr<ActionTimeline> timeline_;
};

}  // namespace engine
