#include "NumberStair.h"

#include <algorithm>

void NumberStair::AddStepAmt(double amount)
{
    m_steps.insert(std::upper_bound(m_steps.begin(), m_steps.end(), amount), amount);
}

int NumberStair::GetLevel(double amount) const
{
    return int(std::upper_bound(m_steps.begin(), m_steps.end(), amount) - m_steps.begin());
}

double NumberStair::GetStepAmt(int n) const
{
    if (m_steps.empty())
        return 0.0;
    if (n <= 0)
        return m_steps.front();
    return m_steps[std::size_t(std::min(n, GetMaxLevel() - 1))];
}

void NumberStair::Optimize(PersonalAmt first, PersonalAmt second, double &transfer) const
{
    const int firstLevel = GetLevel(first.position);
    const int secondLevel = GetLevel(second.position);
    // On equal levels the spouse counts as the giver.
    const bool firstGives = firstLevel > secondLevel;
    PersonalAmt giver = firstGives ? first : second;
    PersonalAmt receiver = firstGives ? second : first;
    int g = firstGives ? firstLevel : secondLevel;
    int r = firstGives ? secondLevel : firstLevel;

    double moved = 0.0;
    bool exhausted = false;
    while (r < g) {
        const double receiverRoom = GetStepAmt(r) - receiver.position;
        const double giverRoom = giver.position - GetStepAmt(g - 1);
        const bool receiverRises = giverRoom > receiverRoom;
        const double step = receiverRises ? receiverRoom : giverRoom;
        if (step > giver.movable) {
            exhausted = true;
            break;
        }
        receiver.position += step;
        receiver.movable += step;
        giver.position -= step;
        giver.movable -= step;
        moved += step;
        if (receiverRises)
            ++r;
        else
            --g;
    }

    double result = moved;
    if (exhausted) {
        result = moved + giver.movable;
    } else if (r > 0) {
        // Within the shared bracket the receiver hands back what it can without either person
        // leaving the bracket.
        const double bottom = GetStepAmt(r - 1);
        double room = receiver.position - bottom;
        if (r < GetMaxLevel())
            room = std::min(GetStepAmt(r) - giver.position, room);
        result = moved - std::min(receiver.movable, room);
    }
    transfer = firstGives ? result : -result;
}
