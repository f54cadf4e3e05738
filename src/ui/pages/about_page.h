#pragma once

#include <QWidget>

// The third tab: the logo, the product and its maker, the version and the maker's three links.
class AboutPage final : public QWidget
{
    Q_OBJECT

public:
    explicit AboutPage(QWidget *parent = nullptr);

private:
    void _launchURL(const QString &url);
};
