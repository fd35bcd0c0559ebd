#!/usr/bin/perl
# Writes the translations of a Qt Linguist file as C++ table rows:
#   {"English", "Russian"},
# for a build that has no Qt to load the file with. Unfinished and vanished
# translations are left out, as lrelease leaves them out.
# Usage: ts-to-table.pl kelvarn_ru.ts table.inc
use strict;
use warnings;

my ($ts, $table) = @ARGV;
die "usage: $0 FILE.ts TABLE.inc\n" unless defined $table;

open my $in, '<:raw', $ts or die "$ts: $!\n";
my $xml = do { local $/; <$in> };
close $in;

# A character reference as the UTF-8 bytes the rest of the file is in.
sub utf8_bytes {
    my $bytes = chr shift;
    utf8::encode($bytes);
    return $bytes;
}

sub unescaped_xml {
    my ($text) = @_;
    my %named = (lt => '<', gt => '>', amp => '&', quot => '"', apos => "'");
    $text =~ s{&(?:(lt|gt|amp|quot|apos)|#x([0-9A-Fa-f]+)|#([0-9]+));}
               {defined $1 ? $named{$1} : utf8_bytes(defined $2 ? hex $2 : $3)}ge;
    return $text;
}

# A C++ string literal of UTF-8 bytes: escapes for what the syntax needs, octal
# for control bytes (an octal escape never swallows a following digit past three).
sub cxx_literal {
    my ($text) = @_;
    $text =~ s/([\\"])/\\$1/g;
    $text =~ s/([\x00-\x1f])/sprintf('\\%03o', ord $1)/ge;
    return qq{"$text"};
}

my $rows = '';
while ($xml =~ m{<message\b[^>]*>(.*?)</message>}gs) {
    my $message = $1;
    my ($source) = $message =~ m{<source>(.*?)</source>}s or die "$ts: a message without a source\n";
    my ($attributes, $translation) = $message =~ m{<translation\b([^>]*)>(.*?)</translation>}s;
    next unless defined $translation && $attributes !~ /type="(unfinished|vanished|obsolete)"/;
    $rows .= '{' . cxx_literal(unescaped_xml($source)) . ', ' . cxx_literal(unescaped_xml($translation)) . "},\n";
}

open my $out, '>:raw', "$table.tmp" or die "$table.tmp: $!\n";
print $out $rows or die "$table.tmp: $!\n";
close $out or die "$table.tmp: $!\n";
rename "$table.tmp", $table or die "$table: $!\n";
