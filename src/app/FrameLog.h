// Notes what each frame of the window cost, so that hitches can be found and measured in real play.
#pragma once

#include <string>
#include <vector>

namespace app {

class FrameLog {
public:
    // Writes nothing if the path is empty.
    explicit FrameLog(std::string path);
    // Writes one line of JSON: the frames' spacing and cost, with the slowest frames and where they spent their time.
    ~FrameLog();

    bool IsOn() const { return !m_Path.empty(); }
    void Add(double spacingMs, double logicMs, double drawingMs, double presentingMs);

private:
    struct Frame {
        double At, Spacing, Logic, Drawing, Presenting;
        double Cost() const { return Logic + Drawing + Presenting; }
    };

    std::string m_Path;
    std::vector<Frame> m_Frames;
    double m_Time = 0;
};

}  // namespace app
