#!/usr/bin/perl
# Writes the samples: model files under models/, a textures folder under
# textures/ and a list of original textures, OrigTextur.txt. The models carry
# only what Kelvarn reads: each texture name zero-terminated, followed by a
# "models\..." string, among other binary bytes; the textures are stand-ins.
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

my %textures = (
    'textures/act/act_bandit_head.dds' => 'DDS head',
    'textures/act/act_bandit_head_bump.dds' => 'DDS head bump',
    'textures/act/act_bandit_body.dds' => 'DDS body',
    'textures/act/act_neutral.dds' => 'DDS neutral',
    'textures/act/Variation Mod/act_neutral/gp5a.dds' => 'DDS gas mask',
    'textures/wpn/wpn_ak74.dds' => 'DDS ak74',
    'textures/fx/fx_fire.seq' => "15\r\nfx\\fx_fire_01.tga\r\nfx\\fx_fire_02.tga\r\nfx\\fx_fire_03.tga\r\nfx\\fx_fire_02.tga\r\n",
    'textures/fx/fx_fire_01.dds' => 'DDS fire 1',
    'textures/fx/fx_fire_02.dds' => 'DDS fire 2',
    'textures/fx/fx_fire_03.dds' => 'DDS fire 3',
    'OrigTextur.txt' => "wpn\\wpn_ak74_scope\r\nfx\\fx_smoke\r\n",
);

for my $path (sort keys %textures) {
    make_path(dirname($path));
    open(my $out, '>:raw', $path) or die "$path: $!\n";
    print $out $textures{$path};
}
