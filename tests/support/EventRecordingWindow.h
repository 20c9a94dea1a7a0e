#pragma once

#include <QEvent>
#include <QWidget>

#include <vector>

// Stands in for the return window: records the types of the page events it receives.
class EventRecordingWindow : public QWidget
{
public:
    std::vector<int> events;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() >= QEvent::User)
            events.push_back(e->type());
        return QWidget::event(e);
    }
};
