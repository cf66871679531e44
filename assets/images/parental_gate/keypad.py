"""The digits on the gate's keys."""

from drawing import svg


def pictures():
    style = 'font-family="Open Sans" font-weight="bold" font-size="18" text-anchor="middle" fill="#2a569c"'
    return {str(digit): svg(58, 30, f'<text x="29" y="20.7" {style}>{digit}</text>') for digit in range(10)}
