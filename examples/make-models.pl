#!/usr/bin/perl
# Writes the sample model files under models/. They carry only what Kelvarn
# reads: each texture name zero-terminated, followed by a "models\..." string,
# among other binary bytes.
use strict;
use warnings;
use File::Basename qw(dirname);
use File::Path qw(make_path);

my %models = (
    'models/actors/stalker_bandit.ogf' => ['act\act_bandit_head', 'act\act_bandit_body', 'act\act_bandit_head'],
    'models/actors/stalker_neutral.ogf' => ['act\act_neutral', 'act\Variation Mod\act_neutral\gp5a'],
    'models/weapons/wpn_ak74.ogf' => ['wpn\wpn_ak74', 'wpn\wpn_ak74_scope'],
    'models/weapons/wpn_pm.ogf' => ['wpn\wpn_pm', "wpn\\wpn_\xf5ol"],
    'models/fx/campfire.ogf' => ['fx\fx_fire', 'fx\fx_smoke'],
    'models/props/barrel_empty.ogf' => [],
);

for my $path (sort keys %models) {
    make_path(dirname($path));
    open(my $out, '>:raw', $path) or die "$path: $!\n";
    print $out "\x01\x00\x00\x00\x04\x00OGF";
    for my $texture (@{ $models{$path} }) {
        print $out "\x15\x00\x00\x00", $texture, "\0", "models\\model_def_shaders\0", pack('V*', 1 .. 8);
    }
    print $out pack('V*', map { $_ * 2654435761 % 4294967296 } 1 .. 64);
}
